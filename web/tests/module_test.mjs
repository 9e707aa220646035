// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's module, poterin.mjs with poterin.wasm as built for the tests, loaded under node as
// the page loads it: every function its headers declare is there, and a child's hand gets a
// problem and a fruit onto a plate through the pointer alone, the page's copy of the controls kept
// from the changes and the invariants of play checked after each event.
//   node module_test.mjs <poterin.mjs> <header.h>...
// The module is built for the browser, which fetches poterin.wasm; node hands it the bytes.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { kBrowserKeys } from '../js/input_manager.js';

const [modulePath, ...headerPaths] = process.argv.slice(2);
const { default: createPoterin } = await import(pathToFileURL(modulePath).href);
const module = await createPoterin({
    wasmBinary: readFileSync(join(dirname(modulePath), 'poterin.wasm')),
});

// The names the headers promise, each a function of the module.
const declared = headerPaths.flatMap((path) => {
    const names = [...readFileSync(path, 'utf8').matchAll(/\b(poterin_\w+)\(/g)].map((m) => m[1]);
    assert.ok(names.length > 0, `no function read from ${path}`);
    return names;
});
for (const name of new Set(declared)) {
    assert.equal(typeof module[`_${name}`], 'function', `${name} is not exported`);
}

const text = (pointer) => module.UTF8ToString(pointer);
const json = (pointer) => JSON.parse(text(pointer));
const [PRESS, MOVE, RELEASE, LEFT] = [0, 2, 3, 0];
// The page's clock, a frame on with each event.
let clock = 1000;

module._poterin_start(20101205);
const controls = json(module._poterin_form());
const byName = new Map(controls.map((control) => [control.name, control]));

// One pointer event, its changes drawn into the page's copy, and the invariants still hold.
function pointer(op, x, y) {
    module._poterin_pointer(op, x, y, LEFT, clock += 16);
    for (const [index, change] of json(module._poterin_changes())) {
        Object.assign(controls[index], change);
    }
    assert.equal(text(module._poterin_check()), '');
}
const cues = () => json(module._poterin_cues()).map((cue) => cue.cue);

const easy = byName.get('Image72');
pointer(PRESS, easy.left + 30, easy.top + 30);
pointer(RELEASE, easy.left + 30, easy.top + 30);
assert.deepEqual(cues(), ['ProblemScattered']);
const state = json(module._poterin_state());
assert.ok(state.divisor > 0 && state.fruit >= state.divisor, JSON.stringify(state));

// A fruit of the problem taken by its middle and let go with its corner at points across the open
// plate, as a child tries, until it snaps onto a place.
const plate = byName.get(`sImage${state.divisor}${state.currentPlate}`);
const fruit = controls.find((control) => control.fruit > 0 && control.visible);
let snapped = null;
for (let y = plate.top - 40; y < plate.top + plate.height && !snapped; y += 40) {
    for (let x = plate.left; x < plate.left + plate.width && !snapped; x += 40) {
        pointer(PRESS, fruit.left + 40, fruit.top + 40);
        pointer(MOVE, x + 45, y + 45);
        pointer(RELEASE, x + 45, y + 45);
        snapped = json(module._poterin_cues()).find((cue) => cue.cue === 'FruitSnapped');
    }
}
assert.deepEqual(snapped, { cue: 'FruitSnapped', sound: 'snap' });
assert.equal(json(module._poterin_state()).placed, 1);
// The page's copy, kept from the changes alone, is the form as it stands.
const now = json(module._poterin_form());
for (const [i, control] of now.entries()) {
    for (const key of ['left', 'top', 'visible', 'stacking', 'picture', 'caption']) {
        assert.equal(controls[i][key], control[key], `${control.name}.${key}`);
    }
}
assert.deepEqual(json(module._poterin_sparks(300)), []);
// The page's keys are the module's: every key the page hands over is one the module names, and
// every key of the game is one the browser's keyboard reaches.
const keys = json(module._poterin_keys());
const handed = new Set([...Object.values(kBrowserKeys.byKey), ...Object.values(kBrowserKeys.byCode)]);
for (const name of handed) assert.ok(Object.hasOwn(keys, name), `the page hands over a key "${name}" the module lacks`);
for (const name of Object.keys(keys)) assert.ok(handed.has(name), `no key of the browser is the module's "${name}"`);
// A key by the number the module gave it reaches the game: M switches the sound off.
assert.equal(module._poterin_key(keys.M, 0, 0, 0), 1);
assert.equal(module._poterin_muted(), 1);

console.log(`module: ${new Set(declared).size} functions, a problem of ${state.fruit} ÷ ${state.divisor}`);
