// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the start screen shows, as the module's own form table and stage facts say, for the
// picture sheet and the page's preloads: {"pictures": [...], "faces": [...], "turn": "...",
// "turnWorded": false, "languageFaces": {...}}: the pictures of the controls, the faces with words
// apart, since which of their files a page shows depends on its language; the picture that asks a
// phone held upright to be turned, and whether it has words; and the system face each language
// draws its letters in, for those with faces of their own.
//
// Usage: node start_pictures.mjs MODULE WORDED_PICTURES OUTPUT
//   WORDED_PICTURES: the names of the pictures with words, separated by commas.
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [modulePath, wordedList, output] = process.argv.slice(2);
if (output === undefined) {
    console.error('usage: node start_pictures.mjs MODULE WORDED_PICTURES OUTPUT');
    process.exit(2);
}

// The module as the page loads it, handed its bytes, since node does not fetch them.
const { default: createPoterin } = await import(pathToFileURL(modulePath).href);
const module = await createPoterin({ wasmBinary: readFileSync(join(dirname(modulePath), 'poterin.wasm')) });
module._poterin_start(0);
/** @type {{kind: string, picture: string, visible: boolean}[]} */
const form = JSON.parse(module.UTF8ToString(module._poterin_form()));
const worded = new Set(wordedList.split(',').filter((name) => name !== ''));
const shown = [...new Set(form
    .filter((control) => control.kind === 'picture' && control.visible && control.picture !== '')
    .map((control) => control.picture))];
if (shown.length === 0) throw new Error('the start screen shows no picture: the form table was not read');
/** @type {{turn: {picture: string}, notations: Record<string, {face: string}>}} */
const stage = JSON.parse(module.UTF8ToString(module._poterin_stage()));
const text = `${JSON.stringify({
    pictures: shown.filter((name) => !worded.has(name)),
    faces: shown.filter((name) => worded.has(name)),
    turn: stage.turn.picture,
    turnWorded: worded.has(stage.turn.picture),
    languageFaces: Object.fromEntries(Object.entries(stage.notations)
        .filter(([, notation]) => notation.face !== '').map(([language, notation]) => [language, notation.face])),
})}\n`;
let old = null;
try { old = readFileSync(output, 'utf8'); } catch { /* a first build */ }
if (old !== text) writeFileSync(output, text);
