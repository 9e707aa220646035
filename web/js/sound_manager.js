// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds: those the build renders from the recipes in assets/sounds (as FLAC, lossless and a
// quarter of the WAV's size), decoded once and played through Web Audio. Browsers keep an
// AudioContext silent until the child has touched the page, so it is resumed on the first gesture;
// a sound cued before that is not heard, as on a desktop without a sound device.

/** The site's list of the sounds, which the page decodes ahead. */
export const kSoundList = 'sounds/sounds.json';

export class SoundManager {
    /**
     * @param {string[]} names the sounds the cues may name
     * @param {() => Promise<void>} quiet resolves when the sounds may be fetched without holding
     *   back a picture the child is waiting for
     */
    constructor(names, quiet) {
        this.#names = names;
        this.#quiet = quiet;
    }

    #names;
    #quiet;
    /** @type {AudioContext | null} */
    #context = null;
    /** @type {Map<string, AudioBuffer>} */
    #buffers = new Map();
    /** @type {Promise<void> | null} */
    #loading = null;

    /** Makes the context and starts fetching; called on a gesture, where browsers allow sound. */
    wake() {
        if (this.#context === null) {
            const Context = window.AudioContext;
            if (Context === undefined) return;
            this.#context = new Context();
            this.#loading = this.#load(this.#context);
        }
        if (this.#context.state === 'suspended') this.#context.resume().catch(() => {});
    }

    /** @param {AudioContext} context */
    async #load(context) {
        await this.#quiet();
        await Promise.all(this.#names.map(async (name) => {
            try {
                const response = await fetch(`sounds/${name}.flac`);
                if (!response.ok) throw new Error(`${response.status}`);
                this.#buffers.set(name, await context.decodeAudioData(await response.arrayBuffer()));
            } catch (error) {
                console.warn(`The sound ${name} could not be loaded: ${error}`);
            }
        }));
    }

    /** @param {string} name */
    play(name) {
        const context = this.#context;
        const buffer = this.#buffers.get(name);
        if (context === null || buffer === undefined || context.state !== 'running') return;
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(context.destination);
        source.start();
    }

    /** Whether every sound is decoded, for the tests. @returns {Promise<boolean>} */
    async ready() {
        if (this.#loading === null) return false;
        await this.#loading;
        return this.#buffers.size === this.#names.length;
    }
}
