// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page from its template with the preloads filled in where it says @POTERIN_PRELOADS@:
// everything the first frame needs, so that the browser asks for all of it with the page instead
// of as each script finds it: the scripts, the lists of sounds and languages, the sheet of the
// pictures the start screen shows, with where each lies on it for the actuator, and the picture
// an upright phone shows. What depends on the page's language (its words, its list of faces with
// words, those faces and the font of a language drawn in a face of its own) a small script in the
// head asks for, choosing the language with the page's own chooseLanguage, written into it here.
//
// Usage: node page_preloads.mjs TEMPLATE OUTPUT START_JSON SHEET_JSON SCRIPT...
//   START_JSON: the start screen's pictures (tools/start_pictures.mjs); SHEET_JSON: their sheet
//   (tools/picture_sheet.py); SCRIPT: paths under the site, such as js/page.js. The site's
//   translations/languages.json beside OUTPUT lists the languages.
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { kSheetId, kShippedFaces, pictureSources } from '../js/actuator.js';
import { chooseLanguage, kLanguagesFile, languageFiles, languageNamed } from '../js/language.js';
import { kSoundList } from '../js/sound_manager.js';

const [template, output, startJson, sheetJson, ...scripts] = process.argv.slice(2);
if (scripts.length === 0) {
    console.error('usage: node page_preloads.mjs TEMPLATE OUTPUT START_JSON SHEET_JSON SCRIPT...');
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

/** @param {{src: string, srcset: string}} sources */
const imageLink = ({ src, srcset }) => ({ rel: 'preload', as: 'image', href: src, imagesrcset: srcset });
/** A file a script fetches, which the preload matches only with the same mode. @param {string} href */
const fetchLink = (href) => ({ rel: 'preload', as: 'fetch', href, crossorigin: '' });
/** @param {Record<string, string>} link */
const tag = (link) => `<link ${Object.entries(link).map(([name, value]) => value === '' ? name : `${name}="${value}"`).join(' ')}>`;

// The page's own sources for each picture, 1x and 2x, so that the preload is the load.
const lines = [
    ...scripts.toSorted().map((script) => tag({ rel: 'modulepreload', href: script })),
    tag(fetchLink(kSoundList)),
    tag(fetchLink(kLanguagesFile)),
    tag(imageLink(pictureSources(sheet.name))),
    ...pictures.map((name) => tag(imageLink(pictureSources(name)))),
];

// Each language's links, the one the game was written in with its faces where the others are.
/** @type {string[]} */
const languages = JSON.parse(readFileSync(join(dirname(output), kLanguagesFile), 'utf8'));
/** @type {Record<string, Record<string, string>[]>} */
const byLanguage = {};
for (const language of languages) {
    const files = languageFiles(language);
    byLanguage[language] = language === languages[0]
        ? facesShown.map((name) => imageLink(pictureSources(name)))
        : [fetchLink(files.words), fetchLink(files.faces),
           ...facesShown.map((name) => imageLink(pictureSources(name, files.pictures))),
           ...(language in start.languageFaces ? [fontLink(start.languageFaces[language])] : [])];
}
const script = `(() => {
${languageNamed}
${chooseLanguage}
const links = ${JSON.stringify(byLanguage)};
const language = chooseLanguage(location.search, navigator.languages ?? [navigator.language], ${JSON.stringify(languages)});
for (const attributes of links[language] ?? []) {
    const link = document.createElement('link');
    for (const [name, value] of Object.entries(attributes)) link.setAttribute(name, value);
    document.head.append(link);
}
})();`;
lines.push(`<script>${script.replace(/<\//g, '<\\/')}</script>`);
lines.push(`<script type="application/json" id="${kSheetId}">${JSON.stringify(sheet).replace(/<\//g, '<\\/')}</script>`);

const text = readFileSync(template, 'utf8');
const marker = /^([ \t]*)@POTERIN_PRELOADS@$/m;
const found = marker.exec(text);
if (found === null) throw new Error(`${template} has no line @POTERIN_PRELOADS@`);
const page = text.replace(marker, lines.map((line) => found[1] + line).join('\n'));
let old = null;
try { old = readFileSync(output, 'utf8'); } catch { /* a first build */ }
if (old !== page) writeFileSync(output, page);
