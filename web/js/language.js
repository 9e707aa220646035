// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the page speaks: `?lang=` in the address when given, else the browser's first
// choice. The words themselves are the module's; the page only says which to use.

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
