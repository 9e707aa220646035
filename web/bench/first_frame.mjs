// SPDX-License-Identifier: GPL-3.0-or-later
// The first frame as the bench and the first frame's trace take it, one script for both.
// The moment, on the page's clock (from the navigation), of the first frame painted with every
// picture the start screen shows loaded and decoded: the start screen's controls on the stage, or
// the one picture. Taken after the frame's paint: a task posted from the frame's animation
// callback runs once that frame is out. At that frame the game's page is clicked on a difficulty
// picture, as a child who knows the game would, and the moment of the first frame that shows the
// problem it started is taken the same way; null when no problem came within ten seconds (a page
// that dropped the click).
export const kFirstFrame = `window.firstFrame = new Promise((resolve) => {
    const loaded = (image) => image.hidden || !image.src || (image.complete && image.naturalWidth > 0);
    const shown = () => document.images.length > 0 && (document.querySelector('#stage .control') !== null || document.body.dataset.picture === 'true')
        && [...document.images].every(loaded);
    const afterFrame = (then) => requestAnimationFrame(() => setTimeout(then));
    const check = () => {
        if (document.body !== null && shown()) afterFrame(() => resolve(performance.now()));
        else requestAnimationFrame(check);
    };
    requestAnimationFrame(check);
});
window.firstClick = window.firstFrame.then(() => new Promise((resolve) => {
    setTimeout(() => resolve(null), 10000);
    const difficulty = document.getElementById('control-Image72');
    if (difficulty === null) { resolve(null); return; }
    const box = difficulty.getBoundingClientRect();
    const at = { clientX: box.left + box.width / 2, clientY: box.top + box.height / 2, pointerId: 1, pointerType: 'mouse',
                 isPrimary: true, button: 0, bubbles: true, cancelable: true, composed: true };
    const target = document.elementFromPoint(at.clientX, at.clientY) ?? difficulty;
    target.dispatchEvent(new PointerEvent('pointerdown', { ...at, buttons: 1 }));
    target.dispatchEvent(new PointerEvent('pointerup', { ...at, buttons: 0 }));
    const fruit = () => [...document.querySelectorAll('#stage img.fruit')].filter((image) => !image.hidden);
    const check = () => {
        const shownFruit = fruit();
        if (shownFruit.length > 0 && shownFruit.every((image) => image.complete && image.naturalWidth > 0)) {
            requestAnimationFrame(() => setTimeout(() => resolve(performance.now())));
        } else requestAnimationFrame(check);
    };
    requestAnimationFrame(check);
}));`;
