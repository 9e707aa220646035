// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker: keeps the whole site in the browser, one cache per build, so that the game
// opens and plays with the network gone. The build writes into kSite every file of the site with
// its digest, and the version, a digest over them all (web/tools/service_worker.py); so a new
// build is a new worker, which the browser installs beside the old one.
//
// A page never sees two builds at once: the new worker fills a cache of its own and waits, as
// browsers make it, until no page of the old build is open; only then does it take over and delete
// the old caches. Until then the old worker goes on answering from the old cache alone.

const kSite = /** @type {{version: string, files: Record<string, string>}} */ ({ version: 'unbuilt', files: {} });
// Caches belong to the whole origin, which may hold more than one copy of the site.
const kCachePrefix = `poterin ${self.registration.scope} `;
const kCache = kCachePrefix + kSite.version;

self.addEventListener('install', (event) => {
    event.waitUntil(fill());
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys().then((names) => Promise.all(names
        .filter((name) => name.startsWith(kCachePrefix) && name !== kCache)
        .map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET') return;
    const path = sitePath(request);
    // Not a file of the site: the network, as without a worker.
    if (path === null) return;
    event.respondWith(answer(path, request));
});

/** Every file of this build into this build's cache; the install fails if one cannot be had. */
async function fill() {
    const cache = await caches.open(kCache);
    try {
        await Promise.all(Object.entries(kSite.files).map(async ([path, integrity]) => {
            // Checked against the digest, so that a server caught halfway through an upload fails
            // the install (tried again on the next visit) instead of mixing builds. Asked of the
            // server, which answers "not modified" for a file the HTTP cache holds already; but
            // dates go by the second, so a file that fails its digest is fetched once more whole.
            const response = await fetch(new Request(path, { cache: 'no-cache', integrity }))
                .catch(() => fetch(new Request(path, { cache: 'reload', integrity })));
            if (!response.ok) throw new Error(`${path}: HTTP ${response.status}`);
            await cache.put(path, response);
        }));
    } catch (error) {
        await caches.delete(kCache);
        throw error;
    }
}

/**
 * The site's path of a request, such as "pictures/apple.webp", or null when it is none of the
 * site's files. The page itself is asked for as the folder or with a query (?lang=en).
 * @param {Request} request @returns {string | null}
 */
function sitePath(request) {
    const url = new URL(request.url);
    const scope = self.registration.scope;
    const address = url.origin + url.pathname;
    if (!address.startsWith(scope)) return null;
    let path = decodeURIComponent(address.slice(scope.length));
    if (path === '' && request.mode === 'navigate') path = 'index.html';
    return Object.hasOwn(kSite.files, path) ? path : null;
}

/**
 * Cache first, from this build's cache only; the network only if the browser has dropped the
 * cache meanwhile, as it may when the disk runs short. Then only this build's file will do: a
 * server that holds a newer build by now fails the request rather than mix the two.
 * @param {string} path @param {Request} request @returns {Promise<Response>}
 */
async function answer(path, request) {
    const cached = await caches.match(new URL(path, self.registration.scope).href, { cacheName: kCache });
    if (cached !== undefined) return cached;
    return fetch(request.url, { cache: 'no-cache', credentials: 'same-origin', integrity: kSite.files[path] });
}
