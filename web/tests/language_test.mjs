// SPDX-License-Identifier: GPL-3.0-or-later
// The page's choice of language under the desktop's table of cases (translations/
// language_choices.json), among the languages the built site lists. Where the desktop refuses an
// option, the page passes over it and chooses as without it.
//   node language_test.mjs <language_choices.json> <site>/translations/languages.json
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { chooseLanguage } from '../js/language.js';

const [choicesPath, languagesPath] = process.argv.slice(2);
/** @type {{cases: {name: string, system: string[], option?: string, chosen: string | null}[]}} */
const { cases } = JSON.parse(readFileSync(choicesPath, 'utf8'));
/** @type {string[]} */
const languages = JSON.parse(readFileSync(languagesPath, 'utf8'));

test('the table has cases', () => assert.ok(cases.length > 0, `no cases in ${choicesPath}`));

for (const { name, system, option, chosen } of cases) {
    test(name, () => {
        const search = option === undefined ? '' : `?${new URLSearchParams({ lang: option })}`;
        const expected = chosen ?? chooseLanguage('', system, languages);
        assert.equal(chooseLanguage(search, system, languages), expected);
    });
}
