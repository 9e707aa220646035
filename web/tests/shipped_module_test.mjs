// SPDX-License-Identifier: GPL-3.0-or-later
// The module the page ships holds the game and no test code: it has the functions api.h declares
// and no other of the game's, no function of the tests' code (game::testing: the invariant
// checker, the storms) in its map of function names (poterin.mjs.symbols, written by the link),
// and none of the sentences that code writes (what broke, what an event was) in its data, where
// they stay even when the optimiser has folded a function into another. The tests' module, read
// the same way, must show both, or the reading would find nothing anywhere.
//   node shipped_module_test.mjs <shipped poterin.mjs> <tests' poterin.mjs> <api.h> <game/testing>
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [shippedPath, testingPath, headerPath, testingSources] = process.argv.slice(2);

/** The module's own functions, poterin_…, as the page sees them. @param {string} path */
async function gameFunctions(path) {
    const { default: createPoterin } = await import(pathToFileURL(path).href);
    const module = await createPoterin({ wasmBinary: readFileSync(join(dirname(path), 'poterin.wasm')) });
    return Object.keys(module).filter((key) => key.startsWith('_poterin_')).map((key) => key.slice(1)).sort();
}

// The sentences the tests' code writes: its string literals of three words or more.
const sentences = readdirSync(testingSources).filter((name) => name.endsWith('.cpp')).flatMap((name) =>
    [...readFileSync(join(testingSources, name), 'utf8').matchAll(/"((?:[^"\\\n]|\\.)*)"/g)]
        .map((m) => m[1])
        .filter((literal) => /^[a-z][a-z-]*( [a-z-]+){2,}/i.test(literal)));
assert.ok(sentences.length > 0, `no sentence read from ${testingSources}`);

/** What of the tests' code the module shows. @param {string} path */
function testCode(path) {
    const map = readFileSync(join(dirname(path), 'poterin.mjs.symbols'), 'utf8');
    const data = readFileSync(join(dirname(path), 'poterin.wasm')).toString('latin1');
    return {
        // Demangled or not, as the linker wrote them: game::testing::… or _ZN4game7testing….
        functions: map.split('\n').filter((line) => /game::testing::|4game7testing/.test(line)).map((line) => line.slice(0, 120)),
        sentences: sentences.filter((sentence) => data.includes(Buffer.from(sentence).toString('latin1'))),
    };
}

const declared = [...new Set([...readFileSync(headerPath, 'utf8').matchAll(/\b(poterin_\w+)\(/g)].map((m) => m[1]))].sort();
assert.ok(declared.length > 0, `no function read from ${headerPath}`);
assert.deepEqual(await gameFunctions(shippedPath), declared, 'the shipped module has the functions of api.h alone');
assert.ok((await gameFunctions(testingPath)).includes('poterin_check'), 'the tests\' module has poterin_check');

const inTests = testCode(testingPath);
assert.notDeepEqual(inTests.functions, [], 'no function of the tests\' code found in the tests\' module');
assert.notDeepEqual(inTests.sentences, [], 'no sentence of the tests\' code found in the tests\' module');
assert.deepEqual(testCode(shippedPath), { functions: [], sentences: [] }, 'test code in the shipped module');
console.log(`shipped module: the ${declared.length} functions of api.h and no test code; the tests' module: ` +
            `${inTests.functions.length} functions and ${inTests.sentences.length} sentences of test code`);
