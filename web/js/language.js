// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the page speaks: `?lang=` in the address when it names one the game speaks, else
// the browser's first choice among them, and the words in it: the build turns each
// translations/poterin_LANG.ts into translations/LANG.json (web/tools/translations_json.py), by
// context and Japanese source text, and lists the languages in translations/languages.json.

/**
 * The languages the game speaks, the one it was written in first.
 * @returns {Promise<string[]>}
 */
export async function loadLanguages() {
    const response = await fetch('translations/languages.json');
    if (!response.ok) throw new Error(`translations/languages.json: ${response.status}`);
    return /** @type {string[]} */ (await response.json());
}

/**
 * The language to speak, chosen as the desktop chooses (translations/language_choices.json): the
 * address's `?lang=` when it is exactly a language of `languages`, as the desktop's --lang (the
 * page passes over one it does not speak, where the desktop refuses to start), else the first
 * language of the browser the game speaks, by its language alone ("en-GB" is English), else the
 * one the game was written in.
 * @param {string} search the address's query, as location.search
 * @param {readonly string[]} preferred the browser's languages, as navigator.languages
 * @param {readonly string[]} languages as loadLanguages gives them
 * @returns {string}
 */
export function chooseLanguage(search, preferred, languages) {
    const asked = new URLSearchParams(search).get('lang');
    if (asked !== null && languages.includes(asked)) return asked;
    for (const tag of preferred) {
        const language = tag.toLowerCase().split('-')[0];
        if (languages.includes(language)) return language;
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
        const response = await fetch(`translations/${language}.json`);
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
        const response = await fetch(`pictures/${language}/faces.json`);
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
