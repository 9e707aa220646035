// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the page speaks: `?lang=` in the address when given, else the browser's first
// choice, and the words in it: the build turns each translations/poterin_LANG.ts into
// translations/LANG.json (web/tools/translations_json.py), by context and Japanese source text.

/** The languages the game has words for; the first is the one it was written in. */
export const kLanguages = Object.freeze(['ja', 'en']);

/**
 * @param {string} search the address's query, as location.search
 * @param {readonly string[]} preferred the browser's languages, as navigator.languages
 * @returns {string}
 */
export function chooseLanguage(search, preferred) {
    const asked = new URLSearchParams(search).get('lang');
    for (const tag of [asked, ...preferred]) {
        const language = tag?.toLowerCase().split('-')[0];
        if (language !== undefined && kLanguages.includes(language)) return language;
    }
    return kLanguages[0];
}

/** @typedef {Record<string, Record<string, string>>} Words */

/**
 * The words of a language by context, none for the language the game was written in or when the
 * file cannot be had: the page then shows the Japanese.
 * @param {string} language @returns {Promise<Words>}
 */
export async function loadWords(language) {
    if (language === kLanguages[0]) return {};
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
 * @param {string} language @returns {Promise<Set<string>>}
 */
export async function loadFaces(language) {
    if (language === kLanguages[0]) return new Set();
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
