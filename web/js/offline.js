// SPDX-License-Identifier: GPL-3.0-or-later
// Offline play: registers the service worker that keeps the whole site in the browser
// (service-worker.js at the site's root, so that it covers every file).

/**
 * Called once the game's first frame is out, so that filling the worker's cache never slows it.
 * Opened from the disk, or in a browser without workers, the game plays, online only.
 */
export function keepOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register(new URL('../service-worker.js', import.meta.url))
        .catch((error) => console.warn(`The game will not play offline: ${error}`));
}
