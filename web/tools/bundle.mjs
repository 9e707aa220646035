// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page's one script: web/js/application.js and every module it imports, as esbuild
// puts them together into one file, so that the browser asks for one script instead of a chain of
// imports it finds one by one. The module (poterin.mjs) and the QR code's maker stay files of
// their own, loaded by address when they are wanted. The bundle goes into the site's js/ folder,
// where the sources were, so that the addresses they make from import.meta.url still hold.
//
// Usage: node bundle.mjs NODE_MODULES ENTRY OUTPUT
//   NODE_MODULES: the folder npm installed esbuild into, as package-lock.json pins it.
import { createRequire } from 'node:module';
import { resolve } from 'node:path';

const [modules, entry, output] = process.argv.slice(2);
if (output === undefined) {
    console.error('usage: node bundle.mjs NODE_MODULES ENTRY OUTPUT');
    process.exit(2);
}
const esbuild = createRequire(resolve(modules, 'noop.js'))('esbuild');
await esbuild.build({
    entryPoints: [entry],
    outfile: output,
    bundle: true,
    format: 'esm',
    // The browsers the page plays in take today's JavaScript as written: private fields, `??=`.
    target: 'es2022',
    minify: true,
    banner: { js: '// SPDX-License-Identifier: GPL-3.0-or-later\n// ぽてりん\'s page, built from web/js/ by web/tools/bundle.mjs.' },
    logLevel: 'warning',
});
