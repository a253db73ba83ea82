// The browser's half of the host: loading, the screen, fingers, storage and the page's life. Page.cpp is the other.
"use strict";

const ANOTHER_TAB = "Your farm is open in another tab. Play there, or close it and reload this one.";
const element = (id) => document.getElementById(id);
const canvas = element("game");

/** The compiled game's module, whose `host` member is what the game calls. */
const game = {};
let stopped = false;

function showMessage(text) {
    element("message").textContent = text;
    element("bar").hidden = true;
    element("cover").hidden = false;
}

/** Ends the game for this page, without a save. */
function stop(reason) {
    if (stopped) return;
    stopped = true;
    showMessage(reason);
}

/** Listens for as long as the game runs. */
function on(target, type, listener) {
    target.addEventListener(type, (event) => stopped || listener(event), {passive: false});
}

// The screen

/**
 * Device pixels for each CSS pixel. A phone's sharper screens cost more to fill than they show, so the game draws at two
 * at the most.
 */
const pixelRatio = () => Math.min(devicePixelRatio, 2);

/** A phone or tablet with a finger and nothing else; one with a mouse attached hears of keys as well. */
const isTouchOnly = () => navigator.maxTouchPoints > 0 && !matchMedia("(any-pointer: fine)").matches;

/** Runs before each frame, since turning a phone right round moves its notch and raises no event. */
function measure() {
    const ratio = pixelRatio();
    const all = canvas.getBoundingClientRect();
    const safe = element("safe-area").getBoundingClientRect();
    const [width, height] = [all.width, all.height].map((length) => Math.max(1, Math.round(length * ratio)));
    // Setting a canvas's size clears it, even to the same size.
    if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, {width, height});
    const insets = [safe.left - all.left, all.bottom - safe.bottom, all.right - safe.right, safe.top - all.top];
    const unit = `${game._PageScreen(width, height, ratio, ...insets.map((inset) => inset * ratio), isTouchOnly())}px`;
    // Restyling every frame would lay the page out anew every frame.
    const line = element("unkept");
    if (line.style.getPropertyValue("--unit") !== unit) line.style.setProperty("--unit", unit);
    // A window of the game would cover the line in the HUD's slot, and the line would lie over the window's controls.
    const covered = game._PageHudCovered();
    if (line.classList.contains("covered") !== covered) line.classList.toggle("covered", covered);
}

function refresh(milliseconds) {
    if (stopped) return;
    measure();
    game._PageRefresh(milliseconds / 1000);
    requestAnimationFrame(refresh);
}

let wakeLock = null;

/** The browser drops the lock when the page is hidden, and may refuse it until a touch, or always. */
async function keepAwake() {
    if (wakeLock || document.hidden || !navigator.wakeLock || !game._PageStaysAwake()) return;
    wakeLock = navigator.wakeLock.request("screen");
    try {
        (await wakeLock).onrelease = () => (wakeLock = null);
    } catch {
        wakeLock = null;
    }
}

// Fingers and keys

function listenToPlayer() {
    // In the order of PointerPhase.
    ["pointerdown", "pointermove", "pointerup", "pointercancel"].forEach((type, phase) => on(canvas, type, (event) => {
        if (type === "pointerdown") {
            if (event.button !== 0) return;
            canvas.setPointerCapture(event.pointerId);
        }
        if (type === "pointermove" && event.buttons === 0) return;
        const {left, bottom} = canvas.getBoundingClientRect();
        const [x, y] = [event.clientX - left, bottom - event.clientY].map((length) => length * pixelRatio());
        game._PagePointer(event.pointerId, phase, x, y);
    }));

    for (const type of ["keydown", "keyup"]) on(window, type, (event) => {
        const down = type === "keydown";
        if (down && (event.ctrlKey || event.metaKey || event.altKey)) return;
        const name = event.code.replace(/^(Key|Arrow)/, "");
        if (game.ccall("PageKey", "boolean", ["string", "boolean"], [name, down])) event.preventDefault();
    });

    // Some browsers zoom, or offer to select, whatever the style sheet says.
    for (const type of ["contextmenu", "gesturestart", "touchstart", "wheel"]) {
        on(canvas, type, (event) => event.cancelable && event.preventDefault());
    }

    // A finger counts as a touch, for sound, when it lifts.
    for (const type of ["pointerup", "keydown"]) on(window, type, () => {
        if (navigator.userActivation?.hasBeenActive === false) return;
        game._PageStartSound();
        keepAwake();
    });
}

// The page's life

function listenToBrowser() {
    on(window, "focus", () => game._PageFocused(true));
    on(window, "blur", () => game._PageFocused(false));
    const followVisibility = () => {
        game._PageFocused(!document.hidden);
        game._PageHidden(document.hidden);
        keepAwake();
    };
    on(document, "visibilitychange", followVisibility);
    followVisibility();

    on(window, "pagehide", () => {
        game._PageQuit();
        stop("See you soon.");
    });
    on(window, "storage", () => storage.wasChangedElsewhere() && stop(ANOTHER_TAB));

    on(canvas, "webglcontextlost", (event) => {
        // Without this the browser would never give the context back.
        event.preventDefault();
        game._PageContextLost(true);
        showMessage("The browser has taken the picture away for now. If it does not come back, reload: your farm is kept.");
    });
    on(canvas, "webglcontextrestored", () => {
        game._PageContextLost(false);
        element("cover").hidden = true;
    });
}

// Storage

const storage = {
    /** Every entry as this tab last read or wrote it; null when storage was refused. */
    known: null,
    /** The keys that this tab has written or is writing. */
    written: new Set(),

    read() {
        try {
            const keys = Array.from({length: localStorage.length}, (_, index) => localStorage.key(index));
            this.known = new Map(keys.map((key) => [key, localStorage.getItem(key)]));
        } catch (refusal) {
            this.refused(refusal);
        }
        // Storage that takes not even one entry, as in some private windows, would say so only at the first save,
        // minutes into play or as the tab closes.
        if (this.known?.size === 0) {
            try {
                localStorage.setItem("furrow-room", "");
                localStorage.removeItem("furrow-room");
            } catch (refusal) {
                if (refusal.name === "QuotaExceededError") this.refused(refusal);
            }
        }
        // Half a surrogate pair, which another page at this address may have stored, has no UTF-8.
        const mend = (text) => new TextDecoder().decode(new TextEncoder().encode(text));
        return JSON.stringify(Object.fromEntries([...this.known ?? []].map((entry) => entry.map(mend))));
    },

    /** The game plays on, and the player hears over it that none of it will be kept. */
    refused(refusal) {
        console.warn(`The farm cannot be kept in this browser: ${refusal.message}`);
        this.showUnkept("refused");
    },

    /** Says over the game why it is not being kept, or nothing. Storage that is refused stays so for the whole page. */
    showUnkept(why) {
        const line = element("unkept");
        if (line.dataset.why === "refused") return;
        line.dataset.why = why ?? "";
        for (const words of line.children) words.hidden = words.dataset.why !== why;
        line.hidden = !why;
    },

    /** Puts back what a write that failed has written so far, as far as storage still lets it. */
    takeBack(before) {
        try {
            for (const [key, old] of before) old === null ? localStorage.removeItem(key) : localStorage.setItem(key, old);
        } catch (refusal) {
            // The order of the writes sees to what is left: a text whose digest it no longer matches is not played.
            console.warn(`What a failed write began could not all be taken back: ${refusal.message}`);
        }
    },

    wasChangedElsewhere() {
        return [...this.written].some((key) => {
            const stored = localStorage.getItem(key);
            return stored !== null && stored !== this.known.get(key);
        });
    },

    /**
     * Writes all of the entries or none, and returns the reason if it was none. A text's digest and earlier generation
     * sort after it and are written before it, so that a tab killed between two keys leaves a text that is sound or
     * one whose digest sends the game back to the generation it still holds.
     */
    write(json) {
        if (!this.known) return "the browser refuses storage";
        const entries = Object.entries(JSON.parse(json)).sort(([one], [other]) => (one < other) - (one > other));
        const before = [];
        try {
            for (const [key] of entries) this.written.add(key);
            if (this.wasChangedElsewhere()) {
                stop(ANOTHER_TAB);
                return "another tab has saved since this one loaded";
            }
            for (const [key, value] of entries) {
                const old = localStorage.getItem(key);
                localStorage.setItem(key, value);
                before.unshift([key, old]);
            }
        } catch (refusal) {
            this.takeBack(before);
            // Storage that holds nothing and takes not even the first entry has no room at all, as in some private
            // windows; storage that is merely full holds something, and a later write may land. Any other failure,
            // such as storage blocked while the tab is open, is said as the game says what it cannot tell.
            if (refusal.name !== "QuotaExceededError") {
                this.showUnkept("failed");
            } else if (before.length === 0 && localStorage.length === 0) {
                this.refused(refusal);
            } else {
                this.showUnkept("full");
            }
            return refusal.message;
        }
        for (const [key, value] of entries) this.known.set(key, value);
        this.showUnkept(null);
    },
};

/**
 * Whether this is the only tab with the game, which it then stays. Browsers lend locks only to https and loopback
 * pages; elsewhere the tabs ask each other. Where they cannot even do that, both start, and `storage` stops the one
 * whose farm has become the older.
 */
function claimFarm() {
    if (!navigator.locks) return typeof BroadcastChannel === "function" ? askOtherTabs() : true;
    return new Promise((resolve) => {
        // After a reload, the page before may take a moment to let go.
        const waiting = new AbortController();
        setTimeout(() => waiting.abort(), 2000);
        const holdForEver = () => new Promise(() => resolve(true));
        navigator.locks.request("furrow", {signal: waiting.signal}, holdForEver)
            .catch((refusal) => resolve(refusal.name !== "AbortError"));
    });
}

/**
 * Without locks: the tab that plays already keeps the farm, and of tabs that open together the one that opened first.
 * The others never start, so they never write.
 */
function askOtherTabs() {
    const channel = new BroadcastChannel("furrow");
    const self = {opened: performance.timeOrigin, tie: Math.random()};
    const isBefore = (one, other) => one.opened < other.opened || one.opened === other.opened && one.tie < other.tie;
    let state = "asking";
    return new Promise((resolve) => {
        channel.onmessage = ({data: {type, tab}}) => {
            // A tab that has quit, or is quitting, has let go.
            if (stopped || state === "out") return;
            if (type === "ask" && (state === "playing" || isBefore(self, tab))) {
                channel.postMessage({type: "here", tab: self});
            } else if (state === "asking") {
                state = "out";
                channel.close();
                resolve(false);
            }
        };
        channel.postMessage({type: "ask", tab: self});
        // A tab in the background may be slow to answer.
        setTimeout(() => state === "asking" && resolve(Boolean(state = "playing")), 1000);
    });
}

// Loading

async function download(names) {
    const responses = await Promise.all(names.map((name) => fetch(name)));
    const missing = responses.find((response) => !response.ok);
    if (missing) throw new Error(`${missing.url} is not there`);
    const total = responses.reduce((sum, response) => sum + Number(response.headers.get("Content-Length")), 0);
    let received = 0;
    return Promise.all(responses.map(async (response) => {
        const chunks = [];
        const reader = response.body.getReader();
        for (let chunk; !(chunk = await reader.read()).done;) {
            chunks.push(chunk.value);
            received += chunk.value.length;
            // A server that compresses announces less than arrives, or nothing.
            element("progress").style.width = `${Math.min(100, 100 * received / (total || 5e6))}%`;
        }
        return new Blob(chunks);
    }));
}

function hasWebGl2() {
    const context = document.createElement("canvas").getContext("webgl2");
    context?.getExtension("WEBGL_lose_context")?.loseContext();
    return context !== null;
}

async function load() {
    if (!hasWebGl2()) return stop("Furrow needs WebGL 2, which this browser does not offer.");
    const [claimed, [program, content]] = await Promise.all([claimFarm(), download(["furrow.wasm", "content.json"])]);
    if (!claimed) return stop(ANOTHER_TAB);
    const contentText = await content.text();
    game.wasmBinary = await program.arrayBuffer();
    game.host = {
        info: console.info,
        warn: console.warn,
        error: console.error,
        content: () => contentText,
        readStore: () => storage.read(),
        writeStore: (json) => storage.write(json),
        measure,
        stop,
        started() {
            listenToPlayer();
            listenToBrowser();
            requestAnimationFrame((milliseconds) => {
                element("cover").hidden = !stopped;
                refresh(milliseconds);
            });
        },
    };
    await startFurrow(game);
}

// A page that comes back from the browser's history has already quit.
addEventListener("pageshow", (event) => event.persisted && location.reload());
addEventListener("error", () => stop("Furrow has stopped by mistake. Reload to go on from the last save."));
load().catch((failure) => {
    console.error(failure);
    stop(`Furrow could not start: ${failure.message ?? failure}`);
});
