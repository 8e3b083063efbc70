#!/usr/bin/env python3
"""Kills the real game or the real server at random instants, and checks what each restart finds."""

import argparse
import collections
import contextlib
import datetime
import http.client
import itertools
import json
import os
import pathlib
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

KILLS_PER_INSTALL = 25
ABSENCE_MINUTES = 20
MOST_POINTS = 99_999_999
CREDENTIALS = {"token": "soak-token_0123456789abcdefghijklmnopqrs", "secret_key": "soak-secret_0123456789ABCDEFGHIJKLMNOPQR"}


def require(holds, what):
    if not holds:
        sys.exit(f"FAILED: {what}")


# The game


def saved_keys(data):
    """Checks the folder and reads its keys from a copy, so that recovering it is left to the game."""
    with tempfile.TemporaryDirectory() as copy:
        for file in data.glob("*"):
            require("damaged" not in file.name, f"the game found {file.name} damaged")
            if file.name.startswith("save.db"):
                shutil.copy(file, copy)
            elif file.name in ("generations.json", "badges.json"):
                json.loads(file.read_text() or "{}")
        with contextlib.closing(sqlite3.connect(f"{copy}/save.db")) as store:
            require(store.execute("PRAGMA integrity_check").fetchone() == ("ok",), "save.db is malformed")
            has_table = store.execute("SELECT 1 FROM sqlite_master WHERE name = 'kv'").fetchone()
            return dict(store.execute("SELECT key, value FROM kv")) if has_table else {}


def owe_an_absence(data):
    """Makes it look as if the player had left a fed creature in clean water a while ago."""
    left = datetime.datetime.now().astimezone() - datetime.timedelta(minutes=ABSENCE_MINUTES)
    keys = {"Last_at": left.isoformat(timespec="seconds"), "hungerPoint": 0, "dirtPoint": 0}
    with contextlib.closing(sqlite3.connect(data / "save.db")) as store, store:
        store.executemany("INSERT OR REPLACE INTO kv VALUES (?, ?)", keys.items())


def judge(before, after, owed):
    """Names what the start got done before the kill. An absence is credited whole, and once, or not at all."""
    require(before.get("uuid") in (None, after.get("uuid")), "the install has lost its id")
    require(before.get("MorqiPoint", 0) <= after.get("MorqiPoint", 0) <= MOST_POINTS, "points were lost")
    require(not after.get("isDead"), "the creature has died")
    grown = after.get("GrowthPoint", 0) - before.get("GrowthPoint", 0)
    if after.get("Last_at") == before.get("Last_at"):
        require(grown == 0, f"{grown} minutes were credited and are still owed")
        return "before the first pass"
    # The starts that were killed too early have added to the absence.
    require(not owed or ABSENCE_MINUTES <= grown < 2 * ABSENCE_MINUTES, f"an absence was credited as {grown} minutes")
    return "after the first pass"


def kill_game(programs, times, home):
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", SDL_AUDIODRIVER="dummy", XDG_RUNTIME_DIR=str(home))
    outcomes = collections.Counter()
    window = 1.0
    for kill in range(times):
        data = home / f"install-{kill // KILLS_PER_INSTALL}"
        if kill % KILLS_PER_INSTALL == 0:
            owed = False
        before = saved_keys(data)
        if "Last_at" in before and not owed and random.random() < 0.7:
            owe_an_absence(data)
            before, owed = saved_keys(data), True

        with subprocess.Popen([programs / "morqi", "--data-dir", data], env=environment, stderr=subprocess.PIPE, text=True) as game:
            time.sleep(random.uniform(0.3, 1) * window)
            was_running = game.poll() is None
            game.kill()
            complaints = game.stderr.read()
        require(was_running and ".qml" not in complaints, f"start {kill} went wrong: {complaints}")

        outcome = judge(before, saved_keys(data), owed)
        outcomes[outcome] += 1
        # However fast the machine is, the kills keep falling around the first commits.
        owed &= outcome == "before the first pass"
        window *= 1.06 if outcome == "before the first pass" else 0.94
        require(window < 60, "the game no longer starts")
    return outcomes


# The server


@contextlib.contextmanager
def serving(programs, data):
    """Gives a function that calls the service, and kills the server at the end."""
    environment = dict(os.environ, MORQI_TOKEN=CREDENTIALS["token"], MORQI_SECRET_KEY=CREDENTIALS["secret_key"])
    command = [programs / "morqi-server", "serve", "--data-dir", data, "--listen", "127.0.0.1:0"]
    with subprocess.Popen(command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        announcement = server.stdout.readline().split()
        require(announcement, "the server no longer starts")
        direct = urllib.request.build_opener(urllib.request.ProxyHandler({}))

        def call(page, **members):
            body = json.dumps(CREDENTIALS | members).encode()
            request = urllib.request.Request(f"{announcement[-1]}/zv_locker/php/{page}.php", body, {"Content-Type": "application/json"})
            with direct.open(request, timeout=60) as reply:
                return json.load(reply)

        try:
            yield call
        finally:
            server.kill()


class Uploader:
    """A device that uploads without a pause. Each upload's points are its number, and decide its book."""

    def __init__(self, call):
        self.key = call("create_researcher_id", transfer_code="", getGiftList="", generationData="", name="Soak", is_wabi=1, utc_now="")["researcher_id"]
        self.acknowledged = self.sent = self.count = 0

    @staticmethod
    def book(number):
        return json.dumps({"GenerationRecord": [{"Name": f"Upload {number}"}] * (number % 500)}) if number else ""

    def upload(self, call):
        with contextlib.suppress(OSError, http.client.HTTPException):
            for self.sent in itertools.count(self.sent + 1):
                reply = call("set_locker_v2_branch", researcher_id=self.key, MP=self.sent, transfer_json=self.book(self.sent),
                             getGiftList="0,0,0", getOkimonoList="0,0", name="Soak", language_id=0, is_wabi=1, utc_now="")
                if reply["error_code"] == "0":
                    self.acknowledged = self.sent
                    self.count += 1

    def check(self, call):
        locker = call("get_locker_v2_branch", researcher_id=self.key)
        require(self.acknowledged <= locker["mp"] <= self.sent, f"upload {self.acknowledged} was acknowledged, but the locker holds {locker['mp']}")
        require(not locker["mp"] or locker["transfer_json"] == self.book(locker["mp"]), f"upload {locker['mp']} is torn")


def kill_server(programs, times, home):
    with serving(programs, home / "data") as call:
        devices = [Uploader(call) for _ in range(3)]
    for _ in range(times):
        with serving(programs, home / "data") as call:
            uploads = [threading.Thread(target=device.upload, args=[call]) for device in devices]
            for upload in uploads:
                upload.start()
            time.sleep(random.uniform(0, 0.25))
        for upload in uploads:
            upload.join()
        with serving(programs, home / "data") as call:
            for device in devices:
                device.check(call)
    require(all(device.count for device in devices), "no upload was ever acknowledged")
    return {"uploads acknowledged, none lost": sum(device.count for device in devices)}


def main():
    victims = {"game": kill_game, "server": kill_server}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("victim", choices=victims)
    parser.add_argument("times", type=int)
    parser.add_argument("--bin", type=pathlib.Path, default=pathlib.Path(__file__).parents[2] / "build/release/bin")
    options = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="morqi-kill-") as home:
        outcomes = victims[options.victim](options.bin, options.times, pathlib.Path(home))
    print(f"{options.times} kills:", ", ".join(f"{count} {what}" for what, count in outcomes.items()))


if __name__ == "__main__":
    main()
