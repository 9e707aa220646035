// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page from its template with the preloads filled in where it says @POTERIN_PRELOADS@:
// every script, and every picture the start screen shows, as the module's own form table says,
// so that the browser asks for all of them with the page instead of as each script finds them.
// Pictures with words are left out: which of them a page shows depends on its language. The start
// screen itself goes where it says @POTERIN_START_HEAD@ and @POTERIN_START_SCREEN@ (start_screen.mjs),
// in the words of the site's translations/ beside OUTPUT.
//
// Usage: node page_preloads.mjs [--advances=FILE] TEMPLATE OUTPUT MODULE WORDED_PICTURES SCRIPT...
//   WORDED_PICTURES: names separated by commas; SCRIPT: paths under the site, such as js/stage.js;
//   FILE: the letters' widths in the page's fonts (font_advances.py), for the start screen.
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { pictureSources } from '../js/actuator.js';
import { startScreen } from './start_screen.mjs';

const advancesOption = process.argv.find((argument) => argument.startsWith('--advances='));
const [template, output, modulePath, worded, ...scripts] = process.argv.slice(2).filter((argument) => argument !== advancesOption);
if (scripts.length === 0) {
    console.error('usage: node page_preloads.mjs TEMPLATE OUTPUT MODULE WORDED_PICTURES SCRIPT...');
    process.exit(2);
}

// The module as the page loads it, handed its bytes, since node does not fetch them.
const { default: createPoterin } = await import(pathToFileURL(modulePath).href);
const module = await createPoterin({ wasmBinary: readFileSync(join(dirname(modulePath), 'poterin.wasm')) });
module._poterin_start(0);
/** @type {{kind: string, picture: string, visible: boolean}[]} */
const form = JSON.parse(module.UTF8ToString(module._poterin_form()));
const skipped = new Set(worded.split(',').filter((name) => name !== ''));
const pictures = [...new Set(form
    .filter((control) => control.kind === 'picture' && control.visible && control.picture !== '')
    .map((control) => control.picture))]
    .filter((name) => !skipped.has(name));
if (pictures.length === 0) throw new Error('the start screen shows no picture: the form table was not read');

// The page's own sources for each picture, 1x and 2x, so that the preload is the load. The
// pictures first, and before the scripts, which the browser would otherwise put first: the start
// screen is in the page, and its first frame waits for them alone.
const lines = [
    ...pictures.map((name) => pictureSources(name)).map(({ src, srcset }) =>
        `<link rel="preload" as="image" fetchpriority="high" href="${src}" imagesrcset="${srcset}">`),
    ...scripts.toSorted().map((script) => `<link rel="modulepreload" href="${script}">`),
];
const translations = join(dirname(output), 'translations');
/** @type {string[]} */
const languages = JSON.parse(readFileSync(join(translations, 'languages.json'), 'utf8'));
const words = Object.fromEntries(languages.slice(1).map((language) =>
    [language, JSON.parse(readFileSync(join(translations, `${language}.json`), 'utf8'))]));
const advances = advancesOption === undefined ? {} : JSON.parse(readFileSync(advancesOption.slice('--advances='.length), 'utf8'));
const screen = await startScreen(() => createPoterin({ wasmBinary: readFileSync(join(dirname(modulePath), 'poterin.wasm')) }),
                                 { languages, words, worded: skipped, advances });
/** @param {string} text @param {string} name @param {string[]} written */
const filled = (text, name, written) => {
    const marker = new RegExp(`^([ \\t]*)@${name}@$`, 'm');
    const found = marker.exec(text);
    if (found === null) throw new Error(`${template} has no line @${name}@`);
    return text.replace(marker, () => written.map((line) => found[1] + line).join('\n'));
};
const page = [['POTERIN_PRELOADS', lines], ['POTERIN_START_HEAD', screen.head], ['POTERIN_START_SCREEN', screen.stage]]
    .reduce((text, [name, written]) => filled(text, name, written), readFileSync(template, 'utf8'));
let old = null;
try { old = readFileSync(output, 'utf8'); } catch { /* a first build */ }
if (old !== page) writeFileSync(output, page);
