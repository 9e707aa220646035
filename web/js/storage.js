// SPDX-License-Identifier: GPL-3.0-or-later
// The storage: the child's choices kept between visits in the browser's localStorage, as the
// desktop keeps them in its configuration file. A browser that refuses storage (a private window,
// a file:// page) plays on with the defaults.

const kMutedKey = 'poterin.sound.muted';

export class LocalStorageManager {
    /** @returns {boolean} */
    muted() {
        try {
            return window.localStorage.getItem(kMutedKey) === 'true';
        } catch {
            return false;
        }
    }

    /** @param {boolean} muted */
    setMuted(muted) {
        try {
            window.localStorage.setItem(kMutedKey, String(muted));
        } catch {
            // Not kept: the next visit starts with the sound on.
        }
    }
}
