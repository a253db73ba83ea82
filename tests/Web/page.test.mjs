// Drives the built page in Chromium as a touch phone. Pictures are left in build/page/screenshots/.
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {readdirSync, readFileSync} from "node:fs";
import {after, before, test} from "node:test";
import {gzipSync} from "node:zlib";
import {BUILD, SIZE, Tab, launchBrowser, serve} from "./phone.mjs";

let browser, server;
before(async () => ([browser, server] = await Promise.all([launchBrowser(), serve()])));
after(() => Promise.all([browser.close(), server.close()]));

/** A phone with empty storage, for the length of one test. It gives a function that opens a tab. */
async function newPhone(t, deviceScaleFactor = 1) {
    const context = await browser.newContext({viewport: SIZE, isMobile: true, hasTouch: true, deviceScaleFactor});
    t.after(() => context.close());
    return async (options) => (await Tab.open(context, server.address, options)).loaded();
}

/**
 * Each control that the script shows, by name, as the desktop's driver lays the same HUD out on a screen of that size:
 * its box in points from the top left.
 */
function controlsIn(size, script) {
    const options = ["--size", `${size.width}x${size.height}`, "-"];
    const output = execFileSync(`${BUILD}release/furrow-playtest`, options, {input: script, stdio: "pipe"}).toString();
    const states = output.trim().split("\n").map((line) => JSON.parse(line));
    const box = ([x, y, width, height]) => ({left: x, top: size.height - y - height, width, height});
    return states.flatMap((state) => state.controls.map(({name, rect}) => ({name, ...box(rect)})));
}

/** The middle of each control at the start. */
const controls = Object.fromEntries(controlsIn(SIZE, "print-state").map(({name, left, top, width, height}) => {
    return [name, [left + width / 2, top + height / 2]];
}));

/** What a stored text says of the player. */
function playerIn(stored) {
    const save = JSON.parse(stored);
    const {CharacterSpawnPosition: {x, z}, CharacterSpawnRotation: rotation} = save.MapsState.MapStates.Farm;
    return {x, z, yaw: (rotation.eulerAngles.y + 180) % 360 - 180, items: save.InventoryState.ItemsByIds};
}

function findNode(node, name) {
    return node.Name === name ? node : node.Children?.map((child) => findNode(child, name)).find(Boolean);
}

async function savedPlayer(tab) {
    await tab.hideToSave();
    return playerIn(await tab.stored());
}

/** For so many tenths of a second, one thumb tilts the stick while the other swipes the look pad by so many points. */
async function steer(tab, frames, [right, forward], [across, down] = [0, 0]) {
    const [[stickX, stickY], [padX, padY]] = [controls.MoveStick, controls.LookPad];
    await tab.touch(1, stickX, stickY);
    await tab.touch(2, padX, padY);
    for (let frame = 1; frame <= frames; ++frame) {
        await tab.touch(1, stickX + right * 60, stickY - forward * 60);
        await tab.touch(2, padX + across * frame / frames, padY + down * frame / frames);
        await tab.frames(1);
    }
    await tab.liftAll();
}

test("all files together are at most 3 MB gzipped", (t) => {
    const sizes = readdirSync(`${BUILD}web`).map((name) => gzipSync(readFileSync(`${BUILD}web/${name}`)).length);
    const total = sizes.reduce((sum, size) => sum + size);
    t.diagnostic(`${total} bytes`);
    assert.ok(total <= 3e6);
});

test("two thumbs move and look at once, and a harvested carrot is still there after a reload", async (t) => {
    const tab = await (await newPhone(t))();
    await tab.screenshot("start");
    const start = await savedPlayer(tab);
    await steer(tab, 3, [0, 0.6], [40, 0]);
    let player = await savedPlayer(tab);
    assert.ok(player.z > start.z + 0.5, "it moved");
    assert.ok(player.yaw > start.yaw + 3, "and turned");
    assert.ok(!player.items.carrot);

    // The saved pose is all that can be seen from outside, so the way to the bed is found in short steps.
    const pointsPerDegree = 40 / (player.yaw - start.yaw);
    const plot = JSON.parse(readFileSync(`${BUILD}../content/Prefabs/Farm/Plot.json`));
    const [bedX, , bedZ] = findNode(plot, "Bed1").Position;
    for (let step = 0; ; ++step) {
        assert.ok(step < 20, `never reached the bed: ${JSON.stringify(player)}`);
        const turn = Math.atan2(bedX - player.x, bedZ - player.z) * 180 / Math.PI - player.yaw;
        const isFar = Math.hypot(bedX - player.x, bedZ - player.z) > 2.6;
        if (!isFar && Math.abs(turn) < 3) break;
        await steer(tab, 2, [0, isFar ? 0.6 : 0], [turn * pointsPerDegree, 0]);
        player = await savedPlayer(tab);
    }

    // The pitch is not saved: the view goes down a little at a time, with Interact held, until the harvest is in.
    for (let step = 0; step < 8 && !player.items.carrot; ++step) {
        await tab.touch(3, ...controls.Interact);
        await tab.touch(2, ...controls.LookPad);
        await tab.touch(2, controls.LookPad[0], controls.LookPad[1] + 30);
        await tab.frames(4);
        await tab.screenshot("harvesting");
        await tab.frames(16, 200);
        await tab.liftAll();
        player = await savedPlayer(tab);
    }
    assert.ok(player.items.carrot > 0, "it harvested");

    assert.equal(await tab.notice(), null);
    await tab.reload();
    await tab.screenshot("reloaded");
    // With the storage emptied, the next save can only come from what the game has loaded.
    await tab.page.evaluate(() => localStorage.clear());
    assert.ok((await savedPlayer(tab)).items.carrot >= player.items.carrot);
    assert.deepEqual(tab.errors, []);
});

test("the page fills the screen at its pixel ratio, follows a turn, and starts sound at the first touch", async (t) => {
    const tab = await (await newPhone(t, 2))({realTime: true, before: () => {
        window.sounds = [];
        window.AudioContext = class extends AudioContext {
            constructor(options) {
                super(options);
                window.sounds.push(this);
            }
        };
        navigator.wakeLock.request = async () => (window.keptAwake = {});
    }});
    await tab.until(() => canvas.width === 1688 && canvas.height === 780 && window.keptAwake);
    await tab.screenshot("sideways");

    assert.equal(await tab.page.evaluate(() => window.sounds.length), 0);
    await tab.page.touchscreen.tap(...controls.LookPad);
    await tab.until(() => window.sounds[0]?.state === "running");

    await tab.devTools.send("Input.synthesizePinchGesture", {x: 422, y: 150, scaleFactor: 2, gestureSourceType: "touch"});
    assert.deepEqual(await tab.page.evaluate(() => [visualViewport.scale, scrollX, scrollY]), [1, 0, 0]);

    await tab.page.setViewportSize({width: SIZE.height, height: SIZE.width});
    await tab.until(() => canvas.width === 780 && canvas.height === 1688);
    await tab.screenshot("upright");
    assert.deepEqual(tab.errors, []);
});

test("a sharper phone is drawn at two pixels a point, and fingers still land where they touch", async (t) => {
    const tab = await (await newPhone(t, 3))();
    assert.deepEqual(await tab.page.evaluate(() => [canvas.width, canvas.height]), [1688, 780]);
    const start = await savedPlayer(tab);
    await steer(tab, 3, [0, 0.6], [40, 0]);
    const player = await savedPlayer(tab);
    assert.ok(player.z > start.z + 0.5 && player.yaw > start.yaw + 3, "the thumbs found the stick and the look pad");
    assert.deepEqual(tab.errors, []);
});

test("a touch phone hears of fingers alone, and a computer with a mouse of keys as well", async (t) => {
    const phone = await (await newPhone(t))();
    assert.equal(await phone.page.evaluate(() => isTouchOnly()), true);
    await phone.screenshot("touch-lesson");
    const context = await browser.newContext({viewport: SIZE});
    t.after(() => context.close());
    const computer = await (await Tab.open(context, server.address)).loaded();
    assert.equal(await computer.page.evaluate(() => isTouchOnly()), false);
    assert.deepEqual([...phone.errors, ...computer.errors], []);
});

test("the controls keep out of a notch", async (t) => {
    const tab = await (await newPhone(t))();
    const start = await savedPlayer(tab);
    await tab.devTools.send("Emulation.setSafeAreaInsetsOverride", {insets: {left: 200, bottom: 20}});
    await tab.frames(2);
    await tab.screenshot("notch");

    // Where the stick was there is now only the look pad.
    const [x, y] = controls.MoveStick;
    await tab.touch(1, x, y);
    await tab.touch(1, x, y - 60);
    await tab.frames(5);
    await tab.liftAll();
    assert.equal((await savedPlayer(tab)).z, start.z);
    await tab.touch(1, x + 200, y - 20);
    await tab.touch(1, x + 200, y - 80);
    await tab.frames(5);
    await tab.liftAll();
    assert.ok((await savedPlayer(tab)).z > start.z + 1);
});

test("a second tab stays out, and the first one's farm is untouched", async (t) => {
    const open = await newPhone(t);
    const first = await open();
    await first.hideToSave();
    const stored = await first.stored();

    const second = await open();
    assert.match(await second.message(), /open in another tab/);
    await second.reload();
    assert.equal(await first.stored(), stored);
    assert.equal(await first.message(), null);
});

test("where the browser lends no locks, the tab in play keeps the farm, and one left idle never writes", async (t) => {
    const open = await newPhone(t);
    const withoutLocks = {before: () => delete Navigator.prototype.locks};
    const first = await open(withoutLocks);
    await first.hideToSave();
    const start = playerIn(await first.stored());

    const second = await open(withoutLocks);
    assert.match(await second.message(), /open in another tab/);
    await steer(first, 5, [0, 1]);
    await second.hideToSave();
    await second.page.close();
    const played = await savedPlayer(first);
    assert.ok(played.z > start.z + 1);
    assert.equal(await first.message(), null);

    // Of two that open at once, one plays.
    await first.page.close();
    const both = await Promise.all([open(withoutLocks), open(withoutLocks)]);
    const messages = await Promise.all(both.map((tab) => tab.message()));
    assert.equal(messages.filter((message) => message === null).length, 1, messages.join());
    const player = both[messages.indexOf(null)];
    assert.equal(playerIn(await player.stored()).z, played.z);
    // A reload lets go of the farm on its way out.
    await player.reload();
    assert.equal(await player.message(), null);
    assert.deepEqual(player.errors, []);
});

test("where tabs cannot even ask each other, the tab with the older farm cannot write it over the newer", async (t) => {
    const open = await newPhone(t);
    const alone = {before: () => delete Navigator.prototype.locks && delete window.BroadcastChannel};
    const [first, second] = [await open(alone), await open(alone)];
    await steer(first, 5, [0, 1]);
    await first.hideToSave();
    const stored = await first.stored();

    await second.until(() => localStorage.length > 0);
    await second.hideToSave();
    assert.match(await second.message(), /open in another tab/);
    assert.equal(await second.stored(), stored);
});

/** The box of the line that says that the farm is not kept, in points from the top left. */
function lineBox(tab) {
    return tab.page.evaluate(() => document.querySelector("#unkept p:not([hidden])").getBoundingClientRect().toJSON());
}

/** What lies under the middle of that line. */
async function underLine(tab) {
    const {left, top, width, height} = await lineBox(tab);
    return tab.page.evaluate(([x, y]) => document.elementFromPoint(x, y).id, [left + width / 2, top + height / 2]);
}

/** Each control that the HUD shows at that size, as it starts, next to a bed, and placing an object. */
function hudControlsIn(size) {
    const script = "print-state\nwalk-to Bed4\nprint-state\ntap MoveObject\nwait 0.5\nprint-state";
    return controlsIn(size, script).filter(({name}) => name !== "LookPad");
}

/** The names of the controls that the line covers. */
async function coveredBy(tab, controls) {
    const line = await lineBox(tab);
    return controls.filter((control) => line.left < control.left + control.width && control.left < line.right &&
        line.top < control.top + control.height && control.top < line.bottom).map(({name}) => name);
}

test("the line reads in at most three lines, and covers no control, for every reason at every size", async (t) => {
    const tab = await (await newPhone(t))();
    // The narrowest gives the HUD less room than it needs, and has it shrunk.
    for (const size of [SIZE, {width: 667, height: 375}, {width: 568, height: 320}, {width: 390, height: 844}]) {
        await tab.page.setViewportSize(size);
        await tab.frames(2);
        const controls = hudControlsIn(size);
        for (const why of await tab.page.evaluate(() => [...document.querySelectorAll("#unkept p")].map((p) => p.dataset.why))) {
            const at = `${why} at ${size.width}x${size.height}`;
            // Each word's box, gathered into the lines that it shares a top with; and the words before a break.
            const [lines, heading] = await tab.page.evaluate((shown) => {
                const line = document.getElementById("unkept");
                line.hidden = false;
                for (const words of line.children) words.hidden = words.dataset.why !== shown;
                const paragraph = line.querySelector(`[data-why=${shown}]`);
                const range = document.createRange();
                const byTop = new Map();
                const texts = document.createTreeWalker(paragraph, NodeFilter.SHOW_TEXT);
                for (let text; (text = texts.nextNode());) {
                    for (const word of text.textContent.matchAll(/\S+/g)) {
                        range.setStart(text, word.index);
                        range.setEnd(text, word.index + word[0].length);
                        const top = Math.round(range.getBoundingClientRect().top);
                        byTop.set(top, [...byTop.get(top) ?? [], word[0]]);
                    }
                }
                const heading = paragraph.querySelector("br") && paragraph.firstChild.textContent.trim();
                return [[...byTop].sort(([one], [other]) => one - other).map(([, words]) => words.join(" ")), heading];
            }, why);
            assert.ok(lines.length <= 3, `${at}: ${lines.join(" / ")}`);
            if (heading) assert.equal(lines[0], heading, `${at} breaks its first words: ${lines.join(" / ")}`);
            assert.deepEqual(await coveredBy(tab, controls), [], at);
            await tab.screenshot(`unkept-${why}-${size.width}x${size.height}`);
        }
    }
});

test("full storage is a failed write that leaves the save whole, and is said over the game until one lands", async (t) => {
    const tab = await (await newPhone(t))();
    const start = await savedPlayer(tab);
    const stored = await tab.stored();
    await tab.page.evaluate(() => {
        let filler = "";
        for (let step = 1 << 23; step >= 1; step >>= 1) {
            try {
                localStorage.setItem("filler", filler + "x".repeat(step));
                filler += "x".repeat(step);
            } catch {}
        }
    });
    // A pose off the axes takes more digits, so the save has to grow.
    await steer(tab, 5, [0.3, 1], [20, 0]);
    await tab.hideToSave();
    assert.match(tab.errors.join(), /quota/i);
    assert.equal(await tab.stored(), stored);
    assert.equal(await tab.message(), null);
    // Full is not refused: the farm up to now is kept, and what comes after it is not.
    assert.match(await tab.notice() ?? "", /not being saved:\s+the browser's storage for this site is full/);
    assert.equal(await underLine(tab), "game");
    // Where the stick, the buttons and the bag's Choose sit, upright and sideways.
    for (const size of [{width: 390, height: 844}, SIZE]) {
        await tab.page.setViewportSize(size);
        await tab.frames(2);
        await tab.screenshot(`storage-full-${size.width}x${size.height}`);
        assert.deepEqual(await coveredBy(tab, hudControlsIn(size)), [], `at ${size.width}x${size.height}`);
    }

    // A window lies over the slot, as it does over the game's own line on the desktop, so the line goes meanwhile.
    const tap = async ([x, y]) => {
        await tab.touch(1, x, y);
        await tab.liftAll();
        await tab.frames(5);
    };
    const shop = controlsIn(SIZE, "tap Build\nwait 0.5\nprint-state").find(({name}) => name === "Close");
    await tap(controls.Build);
    assert.equal(await tab.notice(), null);
    await tap([shop.left + shop.width / 2, shop.top + shop.height / 2]);
    assert.match(await tab.notice() ?? "", /storage for this site is full/);

    await tab.page.evaluate(() => localStorage.removeItem("filler"));
    assert.ok((await savedPlayer(tab)).z > start.z + 1);
    assert.equal(await tab.notice(), null);
});

test("a write that fails for any other reason leaves the save whole, and is said over the game until one lands", async (t) => {
    const failures = {
        // As when the site's storage is blocked while the tab is open.
        blocked: () => {
            window.storageAsItWas = Object.getOwnPropertyDescriptor(window, "localStorage");
            Object.defineProperty(window, "localStorage", {configurable: true, get() {
                throw new DOMException("The operation is insecure.", "SecurityError");
            }});
            return () => Object.defineProperty(window, "localStorage", window.storageAsItWas);
        },
        // The entries before the text have been written by then, and must be taken back.
        "the text refused": () => {
            const setItem = Storage.prototype.setItem;
            Storage.prototype.setItem = function (key, value) {
                if (key === "game_state_save") throw new DOMException("The write failed.", "UnknownError");
                return setItem.call(this, key, value);
            };
            return () => (Storage.prototype.setItem = setItem);
        },
    };
    const open = await newPhone(t);
    for (const [name, fail] of Object.entries(failures)) {
        const tab = await open();
        const entries = () => tab.page.evaluate(() => JSON.stringify(Object.entries(localStorage).sort()));
        const start = await savedPlayer(tab);
        const stored = await entries();
        await steer(tab, 5, [0, 1]);
        await tab.page.evaluate(`window.lift = (${fail})()`);
        await tab.hideToSave();
        await tab.hideToSave();
        assert.match(tab.errors.join(), /Could not write/, name);
        assert.equal(await tab.message(), null, name);
        assert.match(await tab.notice() ?? "", /not being saved:\s+it cannot be written/, name);
        assert.equal(await underLine(tab), "game", name);
        await tab.screenshot(`write-failed-${name.replaceAll(" ", "-")}`);

        await tab.page.evaluate(() => window.lift());
        assert.equal(await entries(), stored, name);
        assert.ok((await savedPlayer(tab)).z > start.z + 1, name);
        assert.equal(await tab.notice(), null, name);
        await tab.page.close();
    }
});

test("with storage refused the game plays, and a line over it says that the farm will not be kept", async (t) => {
    const refusals = {
        denied: () => Object.defineProperty(window, "localStorage", {
            get() { throw new DOMException("Access is denied", "SecurityError"); },
        }),
        absent: () => Object.defineProperty(window, "localStorage", {value: null}),
        "without room": () => (Storage.prototype.setItem = () => {
            throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
        }),
    };
    const open = await newPhone(t);
    for (const [name, refuse] of Object.entries(refusals)) {
        const tab = await open({before: refuse});
        // From the start, and not only from the first save, which may come after minutes of play or as the tab closes.
        assert.match(await tab.notice() ?? "", /will not keep your farm/, name);
        await tab.hideToSave();
        assert.equal(await tab.message(), null, name);
        assert.match(await tab.notice(), /will not keep your farm/, name);
        assert.match(tab.errors.join(), /refuses storage|quota/, name);
        // The line takes no finger from the game.
        assert.equal(await underLine(tab), "game", name);
        await tab.screenshot(`storage-refused-${name.replace(" ", "-")}`);
        await tab.page.close();
    }
});

test("a lost GL context loses no progress, and the picture comes back", async (t) => {
    const tab = await (await newPhone(t))();
    const start = await savedPlayer(tab);
    await steer(tab, 5, [0, 1]);
    const picture = await tab.screenshot("before-loss");
    const loseContext = async () => {
        await tab.page.evaluate(() => (window.loser = canvas.getContext("webgl2").getExtension("WEBGL_lose_context")).loseContext());
        await tab.until(() => !document.getElementById("cover").hidden);
        await tab.frames(2);
    };

    await loseContext();
    await tab.screenshot("lost");
    await tab.page.evaluate(() => window.loser.restoreContext());
    await tab.until(() => document.getElementById("cover").hidden);
    await tab.frames(2);
    // A blank or broken picture packs far smaller.
    assert.ok((await tab.screenshot("restored")).length > picture.length * 0.9);

    await loseContext();
    await tab.reload();
    assert.ok(playerIn(await tab.stored()).z > start.z + 1);
    assert.deepEqual(tab.errors, []);
});

test("with no WebGL 2 the page says so", async (t) => {
    const tab = await (await newPhone(t))({before: () => (HTMLCanvasElement.prototype.getContext = () => null)});
    assert.match(await tab.message(), /needs WebGL 2/);
    assert.deepEqual(tab.errors, []);
});
