// SPDX-License-Identifier: GPL-3.0-or-later
// What one step of a drag costs the page under node: a pointer move into the module, then its
// changes read out and parsed, as the page does on every pointermove. Run by hand after the
// browser build, not as a test:
//   node web/call_cost.mjs build-web/web/poterin.mjs
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { performance } from 'node:perf_hooks';
import { pathToFileURL } from 'node:url';

const modulePath = process.argv[2] ?? 'build-web/web/poterin.mjs';
const { default: createPoterin } = await import(pathToFileURL(modulePath).href);
const module = await createPoterin({
    wasmBinary: readFileSync(join(dirname(modulePath), 'poterin.wasm')),
});
const json = (pointer) => JSON.parse(module.UTF8ToString(pointer));
const [PRESS, MOVE, RELEASE, LEFT] = [0, 2, 3, 0];

module._poterin_start(20101205);
const controls = json(module._poterin_form());
const easy = controls.find((control) => control.name === 'Image72');
module._poterin_pointer(PRESS, easy.left + 30, easy.top + 30, LEFT, 1000);
module._poterin_pointer(RELEASE, easy.left + 30, easy.top + 30, LEFT, 1050);
json(module._poterin_changes());
const fruit = json(module._poterin_form()).find((control) => control.fruit > 0 && control.visible);
module._poterin_pointer(PRESS, fruit.left + 40, fruit.top + 40, LEFT, 2000);

// Back and forth over the scatter, never onto a plate, so every step is the same kind of step.
const steps = 20000;
const times = new Float64Array(steps);
let changed = 0;
for (let i = 0; i < steps; ++i) {
    const x = 100 + (i % 200) * 4;
    const start = performance.now();
    module._poterin_pointer(MOVE, x, 150, LEFT, 2000);
    changed += json(module._poterin_changes()).length;
    times[i] = performance.now() - start;
}
module._poterin_pointer(RELEASE, 500, 150, LEFT, 3000);
const measured = Array.from(times.subarray(steps / 10)).sort((a, b) => a - b);
const at = (share) => (measured[Math.floor(share * (measured.length - 1))] * 1000).toFixed(1);
console.log(`one drag step (move + changes + JSON.parse), ${measured.length} steps after warm-up: ` +
            `median ${at(0.5)} µs, 95th percentile ${at(0.95)} µs, ` +
            `${(changed / steps).toFixed(2)} controls changed a step`);
