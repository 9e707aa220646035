// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the page speaks: `?lang=` in the address when it names one the game speaks, else
// the browser's first choice among them, and the words in it: the build turns each
// translations/poterin_LANG.ts into translations/LANG.json (web/tools/translations_json.py), by
// context and Japanese source text, and lists the languages in translations/languages.json.

/** The site's list of the languages the game speaks, the one it was written in first. */
export const kLanguagesFile = 'translations/languages.json';

/**
 * The site's files of a language besides the one the game was written in: its words, and the list
 * of the pictures with words drawn in it, which are in the folder `pictures`.
 * @param {string} language
 */
export function languageFiles(language) {
    return {
        words: `translations/${language}.json`,
        pictures: `pictures/${language}`,
        faces: `pictures/${language}/faces.json`,
    };
}

/**
 * The languages the game speaks, the one it was written in first.
 * @returns {Promise<string[]>}
 */
export async function loadLanguages() {
    const response = await fetch(kLanguagesFile);
    if (!response.ok) throw new Error(`${kLanguagesFile}: ${response.status}`);
    return /** @type {string[]} */ (await response.json());
}

/**
 * The language of `languages` a tag names: the same tag, whatever its case and with "_" for "-"
 * ("pt_BR", "zh-hans"), else the one language whose own first part is the tag's: "en-GB" is
 * English, "pt-PT" and "pt" Brazilian Portuguese, "zh-CN", "zh-TW" and "zh" Simplified Chinese.
 * @param {string} tag @param {readonly string[]} languages @returns {string | undefined}
 */
export function languageNamed(tag, languages) {
    const wanted = tag.replaceAll('_', '-').toLowerCase();
    const same = languages.find((language) => language.toLowerCase() === wanted);
    if (same !== undefined) return same;
    const first = (/** @type {string} */ s) => s.toLowerCase().split('-')[0];
    const family = languages.filter((language) => first(language) === first(wanted));
    return family.length === 1 ? family[0] : undefined;
}

/**
 * The language to speak, chosen as the desktop chooses (translations/language_choices.json): the
 * language the address's `?lang=` names, as the desktop's --lang (the page passes over one it does
 * not speak, where the desktop refuses to start), else the first language of the browser the game
 * speaks, else the one the game was written in.
 * @param {string} search the address's query, as location.search
 * @param {readonly string[]} preferred the browser's languages, as navigator.languages
 * @param {readonly string[]} languages as loadLanguages gives them
 * @returns {string}
 */
export function chooseLanguage(search, preferred, languages) {
    const asked = new URLSearchParams(search).get('lang');
    const named = asked === null ? undefined : languageNamed(asked, languages);
    if (named !== undefined) return named;
    for (const tag of preferred) {
        const language = languageNamed(tag, languages);
        if (language !== undefined) return language;
    }
    return languages[0] ?? '';
}

/** @typedef {Record<string, Record<string, string>>} Words */

/**
 * The words of a language by context, none for the language the game was written in or when the
 * file cannot be had: the page then shows the Japanese.
 * @param {string} language @param {readonly string[]} languages @returns {Promise<Words>}
 */
export async function loadWords(language, languages) {
    if (language === languages[0]) return {};
    try {
        const response = await fetch(languageFiles(language).words);
        return response.ok ? /** @type {Words} */ (await response.json()) : {};
    } catch {
        return {};
    }
}

/**
 * The pictures with words the build rendered in a language (pictures/LANG/), none for the
 * language the game was written in.
 * @param {string} language @param {readonly string[]} languages @returns {Promise<Set<string>>}
 */
export async function loadFaces(language, languages) {
    if (language === languages[0]) return new Set();
    try {
        const response = await fetch(languageFiles(language).faces);
        return new Set(response.ok ? /** @type {string[]} */ (await response.json()) : []);
    } catch {
        return new Set();
    }
}

/**
 * A text in context `context` in the loaded language, the text itself where it has none.
 * @param {Words} words @param {string} context @param {string} text
 */
export function translated(words, context, text) {
    return text === '' ? text : words[context]?.[text] ?? text;
}
