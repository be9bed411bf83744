#!/usr/bin/env python3
"""The real game against a misbehaving house-ad server: one run per misbehaviour.

  bench/hostile_server.py [--build build] [--only NAME ...] [--jobs 4] [--max-rss-mb 120] [--headless]

Each run starts the development house-ad server (build/tools/house-ad-server) on a free loopback
port in one misbehaviour, and the game (build/zubby --windowed --scene HouseAds, a fresh data
folder, --verbose) against it in a window on an Xvfb display that this script starts, so frames
and retry delays run at their real pace; the scene quits once it has shown both screens, and a
run whose adverts never come ends at its time limit. --headless runs the game headless instead:
quicker to set up, but its manual clock runs far ahead of real time, so retries come hundreds of
times more often than in a window. The redirect runs also start a second server on 127.0.0.2, an
address the game refuses, that records every request reaching it.

For every run it reports the peak resident memory (ru_maxrss of the game, as `/usr/bin/time -v`),
how many times the line that names the fault was printed, the distinct error lines, requests that
reached the refused address, and whether the push token, the device id or the access key appear in
the game's output or in any file of its data folder other than their own. Exit 1 when a run peaks
over --max-rss-mb, never prints its fault's line, prints a private value, or reaches the refused
address.

The inputs: an advert list of 3,000 adverts; commands and downloads answered with a 307 to the
refused address; commands and downloads trickling one byte every 5 s (the downloads' run uses a
copy of the settings with a 30 s download deadline, so it ends in a minute instead of five); an
8192x8192 H.264 advert video of 198 KB (made with ffmpeg); an icon JPEG of a few hundred bytes
declaring 65500x65500 and a banner PNG declaring 16384x16384; files of 64 MB; a stalled server; files
cut off halfway; HTTP 500; {"code":404}; replies that are not JSON; and a well-behaved server for
comparison.
"""
import argparse
import json
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib
from concurrent.futures import ThreadPoolExecutor

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FILES = os.path.join(SOURCE, "tools", "house-ad-server", "files")
CATALOGUE = os.path.join(SOURCE, "tools", "house-ad-server", "catalogue.json")

# name: (server misbehaviour, seconds the run may take, the fault's line (regex), what is special)
SCENARIOS = {
    "none": ("none", 40, None, {}),
    "manyads": ("none", 40, r"The advert list has 3000 adverts; only the first \d+ are used", {"catalogue": 3000}),
    "redirect": ("redirect", 40, r"Redirect from .* to http://127\.0\.0\.2:\d+/\S* refused: this request follows none",
                 {"catcher": True}),
    "redirectfiles": ("redirectfiles", 40, r"Redirect from .* to http://127\.0\.0\.2:\d+/\S* refused \(not https\)",
                      {"catcher": True}),
    "trickle": ("trickle", 80, r"Request ended at its deadline: not complete after 60 s", {}),
    "tricklefiles": ("tricklefiles", 50, r"Request ended at its deadline: not complete after 30 s",
                     {"settings": {"downloadDeadlineSeconds": 30}}),
    "hugevideo": ("none", 40, r"Video: cannot prepare .*: video of 8192x8192 is larger than the limit of \d+x\d+",
                  {"video": "8192x8192"}),
    "hugepictures": ("none", 40, r"the picture declares (65500x65500|16384x16384) pixels, more than the limit of \d+",
                     {"pictures": True}),
    "oversized": ("oversized", 40, r"Reply larger than \d+ MiB, dropped", {}),
    "stall": ("stall", 50, r"Request timed out: nothing received for 30 s", {}),
    "cutoff": ("cutoff", 40, r"Error: .*(Transferred a partial file|transfer closed)", {}),
    "http500": ("http500", 30, r"\[error\] Ads log \[vey_ads\]: \{\"code\":500", {}),
    "code404": ("code404", 30, r"Updating user data fail: \{\"code\":404", {}),
    "notjson": ("notjson", 30, r"Reply to token is not a JSON object with an integer code", {}),
}


def wait_for_port(path, seconds=5):
    end = time.time() + seconds
    while time.time() < end:
        try:
            with open(path) as f:
                text = f.read().strip()
                if text:
                    return int(text)
        except (OSError, ValueError):
            pass
        time.sleep(0.02)
    raise RuntimeError("the house-ad server did not start")


def start_server(build, work, name, mode, extra_args, host="127.0.0.1"):
    port_file = os.path.join(work, name + ".port")
    log = open(os.path.join(work, name + ".log"), "w")
    cmd = [os.path.join(build, "tools", "house-ad-server", "house-ad-server"), "--host", host, "--port", "0",
           "--port-file", port_file, "--counts", os.path.join(work, name + "-counts.json"), "--misbehave", mode]
    proc = subprocess.Popen(cmd + extra_args, stdout=log, stderr=subprocess.STDOUT)
    return proc, wait_for_port(port_file), log


def make_catalogue(work, count, video=None, pictures=False):
    with open(CATALOGUE) as f:
        base = json.load(f)
    ads = []
    for i in range(count or len(base["ads"])):
        ad = dict(base["ads"][i % len(base["ads"])])
        ad["id"] = i + 1
        if count:  # short entries, so the whole list stays under the game's 1 MiB reply limit
            ad = {k: ad[k] for k in ("id", "title", "icon", "banner", "video")}
            ad["install_url"] = "https://play.google.com/store/apps/details?id=x"
        if video:
            ad["video"] = video
        if pictures:
            ad["icon"], ad["banner"] = "icon_huge.jpg", "banner_huge.png"
        ads.append(ad)
    path = os.path.join(work, "catalogue.json")
    with open(path, "w") as f:
        json.dump({"ad_count": 3, "ads": ads}, f)
    return path


def huge_pictures(files):
    """A JPEG of a few hundred bytes declaring 65500x65500 and a PNG of 16384x16384 (header only)."""
    jpeg = os.path.join(files, "icon_huge.jpg")
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "color=red:s=8x8", "-frames:v", "1", jpeg],
                   check=True)
    with open(jpeg, "rb") as f:
        data = bytearray(f.read())
    sof = data.find(b"\xff\xc0")
    data[sof + 5:sof + 9] = struct.pack(">HH", 65500, 65500)
    with open(jpeg, "wb") as f:
        f.write(data)
    ihdr = b"IHDR" + struct.pack(">IIBBBBB", 16384, 16384, 8, 6, 0, 0, 0)
    idat = zlib.compress(b"\0" + b"\0" * 4)
    png = b"\x89PNG\r\n\x1a\n" + struct.pack(">I", 13) + ihdr + struct.pack(">I", zlib.crc32(ihdr))
    png += struct.pack(">I", len(idat)) + b"IDAT" + idat + struct.pack(">I", zlib.crc32(b"IDAT" + idat))
    png += struct.pack(">I", 0) + b"IEND" + struct.pack(">I", zlib.crc32(b"IEND"))
    with open(os.path.join(files, "banner_huge.png"), "wb") as f:
        f.write(png)


def make_files(work, video_size, pictures=False):
    files = os.path.join(work, "files")
    shutil.copytree(FILES, files)
    if pictures:
        huge_pictures(files)
    if video_size:
        out = os.path.join(files, "video_huge.mp4")
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", f"color=black:s={video_size}:d=0.1:r=10",
                        "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-level", "6.2", out],
                       check=True)
    return files


def make_resources(build, work, settings):
    resources = os.path.join(work, "resources")
    shutil.copytree(os.path.join(build, "share", "zubby", "resources"), resources, symlinks=False)
    path = os.path.join(resources, "settings", "VeyAds config.json")
    with open(path) as f:
        config = json.load(f)
    config.update(settings)
    os.remove(path)  # a link into the source tree in the build's layout
    with open(path, "w") as f:
        json.dump(config, f, indent=4)
    return resources


def private_values(data, output):
    """The private values found where they do not belong: (what, where) pairs."""
    def read(name):
        try:
            with open(os.path.join(data, name), "rb") as f:
                return f.read().decode("utf-8", "replace")
        except OSError:
            return ""
    token, device = read("push_token"), read("device_id")
    secrets = {"access key": "zubby-dev-9f3c2a7e41b8"}
    if len(token) >= 16:
        secrets["push token"] = token.split(":", 1)[-1]
    if len(device) >= 16:
        secrets["device id"] = device
    found = []
    for what, value in secrets.items():
        if value in output:
            found.append((what, "output"))
    for root, _, names in os.walk(data):
        for name in names:
            if name in ("push_token", "device_id"):
                continue
            with open(os.path.join(root, name), "rb") as f:
                blob = f.read().decode("utf-8", "replace")
            found += [(what, name) for what, value in secrets.items() if value in blob]
    return found


def start_xvfb():
    """An Xvfb display of our own: (process, ":N")."""
    read, write = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        proc.kill()
        raise RuntimeError("Xvfb did not start")
    return proc, ":" + number


def run(build, name, keep, display):
    mode, seconds, fault, special = SCENARIOS[name]
    work = tempfile.mkdtemp(prefix=f"zubby-hostile-{name}-")
    procs, logs = [], []
    try:
        server_args = []
        catcher_port = None
        if special.get("catcher"):
            catcher, catcher_port, log = start_server(build, work, "catcher", "none", [], host="127.0.0.2")
            procs.append(catcher)
            logs.append(log)
            server_args += ["--redirect-to", f"http://127.0.0.2:{catcher_port}"]
        if "catalogue" in special or "video" in special or "pictures" in special:
            server_args += ["--catalogue", make_catalogue(work, special.get("catalogue"),
                                                         "video_huge.mp4" if "video" in special else None,
                                                         "pictures" in special),
                            "--files", make_files(work, special.get("video"), "pictures" in special)]
        server, port, log = start_server(build, work, "server", mode, server_args)
        procs.append(server)
        logs.append(log)

        data = os.path.join(work, "data")
        os.makedirs(data)
        cmd = [os.path.join(build, "zubby"), "--verbose", "--scene", "HouseAds", "--data-dir", data]
        cmd += ["--windowed"] if display else ["--headless", "--frames", "1000000000"]
        if "settings" in special:
            cmd += ["--resources", make_resources(build, work, special["settings"])]
        env = dict(os.environ, ZUBBY_HOUSE_ADS_URL=f"http://127.0.0.1:{port}/api/v1", SDL_AUDIODRIVER="dummy")
        if display:
            env["DISPLAY"] = display
        started = time.time()
        game = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        chunks = []
        reader = threading.Thread(target=lambda: chunks.append(game.stdout.read()))
        reader.start()
        # Reaped here with wait4, for the game's own peak resident set.
        timed_out = False
        while True:
            pid, status, usage = os.wait4(game.pid, os.WNOHANG)
            if pid:
                break
            if time.time() - started > seconds:
                timed_out = True
                game.send_signal(signal.SIGTERM)
                pid, status, usage = os.wait4(game.pid, 0)
                break
            time.sleep(0.05)
        game.returncode = os.waitstatus_to_exitcode(status)
        peak_kb = usage.ru_maxrss
        reader.join()
        took = time.time() - started
        output = b"".join(chunks).decode("utf-8", "replace")
        for p in procs:
            p.terminate()
            p.wait()
        errors = {}
        for line in output.splitlines():
            if line.startswith("[error]"):
                key = re.sub(r"\d+", "N", line)[:160]
                errors[key] = errors.get(key, 0) + 1
        fault_lines = len(re.findall(fault, output)) if fault else 0
        caught = 0
        if catcher_port:
            with open(os.path.join(work, "catcher.log")) as f:
                caught = sum(1 for line in f if re.search(r"house-ad-server: (GET|POST) ", line))
        result = {
            "name": name,
            "peak_mb": peak_kb / 1024,
            "seconds": took,
            "ended": "time limit" if timed_out else f"exit {game.returncode}",
            "fault_lines": fault_lines,
            "errors": errors,
            "private": private_values(data, output),
            "caught": caught,
            "fault": fault,
            "work": work,
        }
        if keep:
            with open(os.path.join(work, "game.log"), "w") as f:
                f.write(output)
        return result
    finally:
        for log in logs:
            log.close()
        for p in procs:
            if p.poll() is None:
                p.kill()
        if not keep:
            shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(SOURCE, "build"))
    ap.add_argument("--only", nargs="*", choices=list(SCENARIOS))
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--max-rss-mb", type=float, default=120)
    ap.add_argument("--keep", action="store_true", help="keep each run's folder and game.log")
    ap.add_argument("--headless", action="store_true", help="run the game headless (no Xvfb needed)")
    args = ap.parse_args()
    names = args.only or list(SCENARIOS)
    for needs_ffmpeg in ("hugevideo", "hugepictures"):
        if needs_ffmpeg in names and not shutil.which("ffmpeg"):
            print(f"{needs_ffmpeg}: skipped (no ffmpeg to make its files)")
            names.remove(needs_ffmpeg)
    xvfb, display = (None, None) if args.headless else start_xvfb()
    try:
        with ThreadPoolExecutor(max_workers=args.jobs) as pool:
            results = list(pool.map(lambda n: run(args.build, n, args.keep, display), names))
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
    bad = False
    print(f"game {'headless' if args.headless else 'in a window on Xvfb ' + display}")
    print(f"{'run':<14}{'peak MB':>8}{'s':>6}  {'ended':<11}{'fault lines':>12}{'caught':>7}  private")
    for r in results:
        problems = []
        if r["peak_mb"] > args.max_rss_mb:
            problems.append("peak over the limit")
        if r["fault"] and r["fault_lines"] == 0:
            problems.append("the fault's line never came")
        if r["private"]:
            problems.append("private value shown")
        if r["caught"]:
            problems.append("requests reached the refused address")
        bad |= bool(problems)
        private = ", ".join(f"{w} in {where}" for w, where in r["private"]) or "none"
        print(f"{r['name']:<14}{r['peak_mb']:>8.1f}{r['seconds']:>6.0f}  {r['ended']:<11}{r['fault_lines']:>12}"
              f"{r['caught']:>7}  {private}" + (f"  <- {'; '.join(problems)}" if problems else ""))
        for line, n in sorted(r["errors"].items(), key=lambda kv: -kv[1]):
            print(f"    {n:>4} x {line}")
        if args.keep:
            print(f"    kept in {r['work']}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
