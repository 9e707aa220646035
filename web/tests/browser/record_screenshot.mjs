// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the pictures of the child's record in a browser: the chooser open on the start screen, and
// the record's part of the grown-up's page holding the desktop's record and a problem played
// here, in Japanese and in English.
// Usage, with the site built: node tests/browser/record_screenshot.mjs ../docs/screenshots
//   writes browser-chooser.png, browser-record.png and en/browser-record.png there.
import { readFileSync } from 'node:fs';
import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { Browser } from './browser.mjs';
import { kTestingSite } from './site.mjs';
import { servePython } from './site_server.mjs';

const folder = process.argv[2];
if (folder === undefined) throw new Error('usage: record_screenshot.mjs FOLDER');
const desktopRecord = readFileSync(new URL('fixtures/desktop_record.json', import.meta.url), 'utf8');
// The tests' site, which keeps the page's modules beside its bundle: the record is filled through them.
const server = await servePython(kTestingSite);
const browser = await Browser.launch();
const screen = { width: 1264, height: 762 };
try {
    await mkdir(join(folder, 'en'), { recursive: true });
    for (const [language, file] of [['ja', 'browser-record.png'], ['en', 'en/browser-record.png']]) {
        await browser.open(`${server.url}?lang=${language}`, screen);
        await browser.evaluate(`(async () => {
            await poterinRecord.record.ready;
            const store = await poterinRecord.store;
            await store.deleteAll();
            await store.import(new Blob([${JSON.stringify(desktopRecord)}]), (text) => text);
            await store.addChild({ name: 'ゆい', picture: 'strawberry' });
            const { RecordRules } = await import('./js/record.js');
            const rules = new RecordRules(poterin.module.emscripten);
            for (const [n, d, seconds] of [[19, 5, 12.3], [45, 8, 31.5], [24, 6, 20.1], [17, 3, 9.8]]) {
                await store.addProblem({ ended_at: rules.endedAt(new Date()),
                                         child: '', n, d, quotient: Math.floor(n / d), remainder: n % d,
                                         remainder_setting: 'on', difficulty: 'normal', seconds, misses: 1, input: 'mouse' });
            }
            await poterinRecord.record.refresh();
            poterin.grownUps.show();
            await poterinRecord.section.refresh();
            document.querySelector('#grown-ups .record').scrollIntoView({ block: 'start' });
        })()`);
        await browser.settled();
        await writeFile(join(folder, file), (await browser.screenshot()).png);
    }

    await browser.open(`${server.url}?lang=ja`, screen);
    await browser.evaluate('poterinRecord.record.ready');
    await browser.waitFor(`!document.querySelector('#stage .child-button').hidden`, 'the chooser button');
    await browser.evaluate(`document.querySelector('#stage .child-button').click()`);
    await browser.settled();
    await writeFile(join(folder, 'browser-chooser.png'), (await browser.screenshot()).png);
} finally {
    await browser.close();
    await server.close();
}
