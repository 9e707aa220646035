// SPDX-License-Identifier: GPL-3.0-or-later
// The celebration's stars on the page keep off the answer row, as the desktop's do: a star the
// module puts over the row is cut at the row's edge.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { Player, kDifficulty } from './player.mjs';
import { useSite } from './site.mjs';

const site = useSite();

describe('the celebration', () => {
    test('draws no star over the answer row', { timeout: 120_000 }, async () => {
        const browser = site.browser;
        browser.errors.length = 0;
        await browser.open(site.url, { width: 1264, height: 762 });
        // The page's celebration on a canvas of its own, given two stars: one straddling the
        // row's lower edge, one out on the stage.
        const seen = await browser.evaluate(`(async () => {
            const { Celebration } = await import('./js/celebration.js');
            const facts = poterin.module.stage();
            const clip = facts.celebrationClip;
            const canvas = document.createElement('canvas');
            const stars = [{ picture: 'star', x: 200, y: clip.top + clip.height, size: 1, angle: 0, alpha: 1 },
                           { picture: 'star', x: 600, y: 300, size: 1, angle: 0, alpha: 1 }];
            const celebration = new Celebration(canvas, () => stars, facts.celebrationMs, clip);
            celebration.size(facts.width, facts.height);
            celebration.preload(['star']);
            await new Promise((resolve) => setTimeout(resolve, 300));
            celebration.start();
            await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
            const context = canvas.getContext('2d');
            const alpha = (x, y) => context.getImageData(x, y, 1, 1).data[3];
            const column = (x, from, to) => { let n = 0; for (let y = from; y < to; ++y) n += alpha(x, y) > 0 ? 1 : 0; return n; };
            const seen = { clip, aboveEdge: column(200, clip.top + clip.height - 8, clip.top + clip.height),
                           belowEdge: column(200, clip.top + clip.height, clip.top + clip.height + 8),
                           onStage: column(600, 292, 308) };
            celebration.stop();
            return seen;
        })()`);
        assert.ok(seen.onStage > 0, `the star on the stage is drawn: ${JSON.stringify(seen)}`);
        assert.ok(seen.belowEdge > 0, `the star below the row's edge is drawn: ${JSON.stringify(seen)}`);
        assert.equal(seen.aboveEdge, 0, `the star over the row is cut: ${JSON.stringify(seen)}`);
        assert.deepEqual(browser.errors, []);
    });

    // A new problem stops the burst: every star goes, wherever the last one drawn was turned.
    test('leaves nothing painted when it stops in full flight', { timeout: 120_000 }, async () => {
        const browser = site.browser;
        browser.errors.length = 0;
        await browser.open(site.url, { width: 1264, height: 762 });
        const painted = await browser.evaluate(`(async () => {
            const { Celebration } = await import('./js/celebration.js');
            const facts = poterin.module.stage();
            const canvas = document.createElement('canvas');
            const stars = [{ picture: 'star', x: 900, y: 600, size: 1.5, angle: 30, alpha: 1 },
                           { picture: 'sparkle', x: 300, y: 500, size: 2, angle: 200, alpha: 0.8 }];
            const celebration = new Celebration(canvas, () => stars, facts.celebrationMs,
                                                facts.celebrationClip);
            celebration.size(facts.width, facts.height);
            celebration.preload(['star', 'sparkle']);
            await new Promise((resolve) => setTimeout(resolve, 300));
            celebration.start();
            await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
            const count = () => {
                const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
                let n = 0;
                for (let i = 3; i < data.length; i += 4) n += data[i] > 0 ? 1 : 0;
                return n;
            };
            const during = count();
            celebration.stop();
            return { during, after: count() };
        })()`);
        assert.ok(painted.during > 0, `the stars were drawn: ${JSON.stringify(painted)}`);
        assert.equal(painted.after, 0, `stars are left painted: ${JSON.stringify(painted)}`);
        assert.deepEqual(browser.errors, []);
    });

    // The child who presses a difficulty picture while the stars still fly gets the next problem
    // on a clear stage: the page's own canvas holds no star pixel once that problem shows.
    test('leaves no star over a problem started during it', { timeout: 300_000 }, async () => {
        const browser = site.browser;
        browser.errors.length = 0;
        await browser.open(site.url, { width: 1264, height: 762 });
        await browser.settled();
        const player = new Player(browser);
        const answered = await player.play('easy', true, (state) => state.answered);
        assert.ok(answered.answered, 'the problem was played to its answer');
        // A few frames of the burst painted, so that the last star drawn left its turn behind.
        await browser.waitFor(`poterin.celebration.running && poterin.celebration.drawn > 20`, 'stars drawn');
        const starPixels = `(() => {
            const canvas = document.getElementById('celebration');
            const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            let n = 0;
            for (let i = 3; i < data.length; i += 4) n += data[i] > 0 ? 1 : 0;
            return n;
        })()`;
        assert.ok(await browser.evaluate(starPixels) > 0, 'the stars are on the canvas');
        await player.click(kDifficulty.easy);
        const next = await player.state();
        assert.equal(next.problems, answered.problems + 1, 'the press started the next problem');
        assert.equal(next.answered, false);
        // Two frames later the next problem is what the child sees.
        await browser.evaluate('new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)))');
        assert.equal(await browser.evaluate(starPixels), 0, 'stars are left over the next problem');
        assert.deepEqual(browser.errors, []);
    });
});
