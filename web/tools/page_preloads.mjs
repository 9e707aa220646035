// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page from its template. Where it says @POTERIN_PRELOADS@: everything the first frame
// needs, so that the browser asks for all of it with the page instead of as each script finds it:
// the sheet of the pictures the start screen shows, with where each lies on it for the actuator,
// the picture an upright phone shows (where it shows), the scripts and the lists of sounds and
// languages. Where it says @POTERIN_STYLE@: style.css, in the page. Where it
// says @POTERIN_START_HEAD@ and @POTERIN_START_SCREEN@: the start screen itself (start_screen.mjs),
// drawn from the sheet in the words of the site's translations/ beside OUTPUT, and the script in
// the head that chooses the language by the page's own rule and asks for what depends on it (its
// words, its list of faces with words, those faces and the font of a language drawn in a face of
// its own).
//
// Usage: node page_preloads.mjs [--advances=FILE] TEMPLATE OUTPUT MODULE START_JSON SHEET_JSON SCRIPT...
//   START_JSON: the start screen's pictures (tools/start_pictures.mjs); SHEET_JSON: their sheet
//   (tools/picture_sheet.py); SCRIPT: paths under the site, such as js/page.js; FILE: the letters'
//   widths in the page's fonts (font_advances.py), for the start screen's captions.
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { kSheetId, kShippedFaces, pictureSources } from '../js/actuator.js';
import { kLanguagesFile, languageFiles } from '../js/language.js';
import { kSoundList } from '../js/sound_manager.js';
import { startScreen } from './start_screen.mjs';

const advancesOption = process.argv.find((argument) => argument.startsWith('--advances='));
const [template, output, modulePath, startJson, sheetJson, ...scripts] =
    process.argv.slice(2).filter((argument) => argument !== advancesOption);
if (scripts.length === 0) {
    console.error('usage: node page_preloads.mjs [--advances=FILE] TEMPLATE OUTPUT MODULE START_JSON SHEET_JSON SCRIPT...');
    process.exit(2);
}
/** @type {{pictures: string[], faces: string[], turn: string, turnWorded: boolean, languageFaces: Record<string, string>}} */
const start = JSON.parse(readFileSync(startJson, 'utf8'));
/** @type {{name: string, pictures: Record<string, number[]>}} */
const sheet = JSON.parse(readFileSync(sheetJson, 'utf8'));
const pictures = start.pictures.filter((name) => !(name in sheet.pictures));
// The picture asking to turn a phone held upright is a first frame too, the one such a phone shows.
if (!start.turnWorded) pictures.push(start.turn);
const facesShown = start.turnWorded ? [...start.faces, start.turn] : start.faces;
// The files of the faces the page ships, by their family, as style.css names them.
const css = readFileSync(new URL('../style.css', import.meta.url), 'utf8');
/** @type {Record<string, string>} */
const fontFiles = Object.fromEntries([...css.matchAll(/@font-face\s*{[^}]*font-family:\s*"([^"]+)"[^}]*url\("([^"]+)"\)/g)]
    .map((match) => [match[1], match[2]]));
/** @param {string} face a system face, such as Noto Sans CJK KR */
const fontLink = (face) => {
    const href = fontFiles[kShippedFaces[face] ?? ''];
    if (href === undefined) throw new Error(`style.css ships no face for ${face}`);
    return { rel: 'preload', as: 'font', type: 'font/woff2', href, crossorigin: '' };
};

// The page's own sources for each picture, 1x and 2x, so that the preload is the load, and at
// high priority: the browser would otherwise put the scripts first, and the start screen, which is
// in the page, waits for its pictures alone.
/** @param {{src: string, srcset: string}} sources @param {string} [media] where the picture shows */
const imageLink = ({ src, srcset }, media) => ({ rel: 'preload', as: 'image', fetchpriority: 'high', href: src, imagesrcset: srcset,
                                                 ...(media === undefined ? {} : { media }) });
// The picture asking to turn the phone is asked for only where style.css shows it.
const turnMedia = /@media\s+([^{]+?)\s*{[^@]*?#turn\s*{/.exec(css)?.[1];
if (turnMedia === undefined) throw new Error('style.css shows the picture asking to turn the phone nowhere');
/** @param {string} name @param {{src: string, srcset: string}} sources */
const pictureLink = (name, sources) => imageLink(sources, name === start.turn ? turnMedia : undefined);
/** A file a script fetches, which the preload matches only with the same mode. @param {string} href */
const fetchLink = (href) => ({ rel: 'preload', as: 'fetch', href, crossorigin: '' });
/** @param {Record<string, string>} link */
const tag = (link) => `<link ${Object.entries(link).map(([name, value]) => value === '' ? name : `${name}="${value}"`).join(' ')}>`;

const lines = [
    tag(imageLink(pictureSources(sheet.name))),
    ...pictures.map((name) => tag(pictureLink(name, pictureSources(name)))),
    ...scripts.toSorted().map((script) => tag({ rel: 'modulepreload', href: script })),
    tag(fetchLink(kSoundList)),
    tag(fetchLink(kLanguagesFile)),
    `<script type="application/json" id="${kSheetId}">${JSON.stringify(sheet).replace(/<\//g, '<\\/')}</script>`,
];

// Each language's links: the one the game was written in has its faces on the sheet or in the
// folder where the others' are.
const translations = join(dirname(output), 'translations');
/** @type {string[]} */
const languages = JSON.parse(readFileSync(join(dirname(output), kLanguagesFile), 'utf8'));
/** @type {Record<string, Record<string, string>[]>} */
const links = {};
for (const language of languages) {
    const files = languageFiles(language);
    links[language] = language === languages[0]
        ? facesShown.filter((name) => !(name in sheet.pictures)).map((name) => pictureLink(name, pictureSources(name)))
        : [fetchLink(files.words), fetchLink(files.faces),
           ...facesShown.map((name) => pictureLink(name, pictureSources(name, files.pictures))),
           ...(language in start.languageFaces ? [fontLink(start.languageFaces[language])] : [])];
}
const words = Object.fromEntries(languages.slice(1).map((language) =>
    [language, JSON.parse(readFileSync(join(translations, `${language}.json`), 'utf8'))]));
const advances = advancesOption === undefined ? {} : JSON.parse(readFileSync(advancesOption.slice('--advances='.length), 'utf8'));
// The module as the page loads it, handed its bytes, since node does not fetch them.
const { default: createPoterin } = await import(pathToFileURL(modulePath).href);
const screen = await startScreen(() => createPoterin({ wasmBinary: readFileSync(join(dirname(modulePath), 'poterin.wasm')) }),
                                 { languages, words, worded: new Set(facesShown), advances, sheet, links });
/** @param {string} text @param {string} name @param {string[]} written */
const filled = (text, name, written) => {
    const marker = new RegExp(`^([ \\t]*)@${name}@$`, 'm');
    const found = marker.exec(text);
    if (found === null) throw new Error(`${template} has no line @${name}@`);
    return text.replace(marker, () => written.map((line) => found[1] + line).join('\n'));
};
const style = ['<style>', ...css.trimEnd().replace(/<\//g, '<\\/').split('\n'), '</style>'];
const page = [['POTERIN_STYLE', style], ['POTERIN_PRELOADS', lines], ['POTERIN_START_HEAD', screen.head],
              ['POTERIN_START_SCREEN', screen.stage]]
    .reduce((text, [name, written]) => filled(text, name, written), readFileSync(template, 'utf8'));
let old = null;
try { old = readFileSync(output, 'utf8'); } catch { /* a first build */ }
if (old !== page) writeFileSync(output, page);
