// SPDX-License-Identifier: GPL-3.0-or-later
// The storage: the child's choices kept between visits in the browser's localStorage, as the
// desktop keeps them in its configuration file. A browser that refuses storage (a private window,
// a file:// page) plays on with the defaults.

/** Whether the sound is off; the page's first script shows the speaker so. */
export const kMutedKey = 'poterin.sound.muted';
/** Whether this browser has shown a problem: the hand shows how to play on its first. Kept with
 *  the mute, as the device's and not a child's. */
const kProblemShownKey = 'poterin.hand.problemShown';
/** The grown-up's settings, as a link's query ("divisors=3,4&lock=1"), which the module reads;
 *  the page's first script reads the language among them. */
export const kSettingsKey = 'poterin.settings';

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

    /** The grown-up's settings kept from the last change on their page; "" for none. @returns {string} */
    settings() {
        try {
            return window.localStorage.getItem(kSettingsKey) ?? '';
        } catch {
            return '';
        }
    }

    /** @param {string} query as the module keeps it, "" for the defaults */
    setSettings(query) {
        try {
            if (query === '') window.localStorage.removeItem(kSettingsKey);
            else window.localStorage.setItem(kSettingsKey, query);
        } catch {
            // Not kept: the next visit plays with the defaults or its link's settings.
        }
    }

    /** Whether this browser has shown a problem before. @returns {boolean} */
    problemShown() {
        try {
            return window.localStorage.getItem(kProblemShownKey) === 'true';
        } catch {
            // Storage refused: every visit is a first, and the hand shows on its first problem.
            return false;
        }
    }

    setProblemShown() {
        try {
            window.localStorage.setItem(kProblemShownKey, 'true');
        } catch {
            // Not kept: the next visit shows the hand on its first problem again.
        }
    }
}
