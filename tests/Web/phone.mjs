// An emulated phone with the page open, for page.test.mjs.
import {execFileSync} from "node:child_process";
import {readFile} from "node:fs/promises";
import {createServer} from "node:http";
import {basename, extname} from "node:path";
import {fileURLToPath} from "node:url";
import {chromium} from "playwright-core";

export const BUILD = fileURLToPath(new URL("../../build/", import.meta.url));
export const SAVE_KEY = "game_state_save";
export const SIZE = {width: 844, height: 390};

/** Serves build/web on loopback, as plainly as any web server would. */
export async function serve() {
    const types = {".html": "text/html", ".js": "text/javascript"};
    const server = createServer(async (request, response) => {
        const name = basename(request.url) || "index.html";
        const body = await readFile(`${BUILD}web/${name}`).catch(() => null);
        response.writeHead(body ? 200 : 404, {"Content-Type": types[extname(name)] ?? "application/octet-stream"});
        response.end(body);
    });
    await new Promise((listening) => server.listen(0, "127.0.0.1", listening));
    return {address: `http://127.0.0.1:${server.address().port}/`, close: () => server.close()};
}

export function launchBrowser() {
    return chromium.launch({
        executablePath: process.env.CHROMIUM ?? execFileSync("sh", ["-c", "command -v chromium"]).toString().trim(),
        args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-quic"],
    });
}

/**
 * Runs in the page before its own scripts. The display refreshes only when the test says so, which makes the game
 * take the same course however slowly this machine draws.
 */
function takeOverRefreshes() {
    let waiting = [];
    let now = 0;
    window.requestAnimationFrame = (callback) => waiting.push(callback);
    window.isWaitingForRefresh = () => waiting.length > 0;
    window.refreshDisplay = (milliseconds) => {
        now += milliseconds;
        for (const callback of waiting.splice(0)) callback(now);
    };
}

export class Tab {
    /** What the page has logged as errors, thrown, or asked of another host. */
    errors = [];
    #fingers = new Map();

    static async open(context, address, {before, realTime = false} = {}) {
        const tab = new Tab();
        const page = tab.page = await context.newPage();
        page.setDefaultTimeout(60_000);
        tab.devTools = await context.newCDPSession(page);
        page.on("console", (message) => message.type() === "error" && tab.errors.push(message.text()));
        page.on("pageerror", (error) => tab.errors.push(String(error)));
        page.on("request", (request) => request.url().startsWith(address) || tab.errors.push(request.url()));
        if (!realTime) await page.addInitScript(takeOverRefreshes);
        if (before) await page.addInitScript(before);
        await page.goto(address);
        return tab;
    }

    /** Waits until the game has started or has said why not, and runs its first frames. */
    async loaded() {
        await this.until(() => window.isWaitingForRefresh?.() || !document.getElementById("bar").offsetParent);
        await this.frames(3);
        return this;
    }

    until(holds) {
        return this.page.waitForFunction(holds, undefined, {polling: 50});
    }

    async frames(count, milliseconds = 100) {
        for (let frame = 0; frame < count; ++frame) {
            await this.page.evaluate((length) => window.refreshDisplay?.(length), milliseconds);
        }
    }

    /** What covers the game, or null when nothing does. */
    message() {
        return this.page.evaluate(() => document.getElementById("cover").hidden ? null
            : document.getElementById("message").textContent);
    }

    /** The line over the game that says it will not be kept, or null when there is none. */
    notice() {
        return this.page.evaluate(() => {
            const line = document.getElementById("unkept");
            return line.hidden || !line.checkVisibility() ? null : line.innerText;
        });
    }

    /** Puts a finger down, or moves it, in points from the top left. */
    touch(id, x, y) {
        const type = this.#fingers.has(id) ? "touchMove" : "touchStart";
        this.#fingers.set(id, {id, x, y});
        return this.devTools.send("Input.dispatchTouchEvent", {type, touchPoints: [...this.#fingers.values()]});
    }

    async liftAll() {
        this.#fingers.clear();
        await this.devTools.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
        await this.frames(1);
    }

    /** A headless browser never hides a page, so the page is only told that it was. */
    setHidden(hidden) {
        return this.page.evaluate((value) => {
            Object.defineProperty(document, "hidden", {value, configurable: true});
            document.dispatchEvent(new Event("visibilitychange"));
        }, hidden);
    }

    stored() {
        return this.page.evaluate((key) => localStorage.getItem(key), SAVE_KEY);
    }

    /** Hiding the page saves, once the last save is ten seconds old. */
    async hideToSave() {
        await this.frames(1, 11_000);
        await this.setHidden(true);
        await this.setHidden(false);
        await this.frames(1);
    }

    async reload() {
        await this.page.reload();
        await this.loaded();
    }

    screenshot(name) {
        return this.page.screenshot({path: `${BUILD}page/screenshots/${name}.png`});
    }
}
