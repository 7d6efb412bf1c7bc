#!/usr/bin/python3
"""End to end through a real FTP server: vsftpd on 127.0.0.1, configured with the
shipped configuration (packaging/server/vsftpd.conf, templated for this test's port and
folders), serves an FTP root whose pub/ is read-only and whose incoming/ takes anonymous
uploads that nobody can list, fetch, replace or delete; k3central merges what arrives; a
download shows the merged list; a second merge beside a running watch waits and ends.

  vsftpd_end_to_end.py --players ftplib     uploads and downloads with Python's ftplib
  vsftpd_end_to_end.py --players k3exchange the players are k3exchange runs on program
                                            folders (skipped when the tool is not built)

Player A uploads a result, a forger uploads two spoiled records (wrong check value;
impossible score with a correct one), k3central merge runs, and player B's download
shows A's result and nothing of the forger's. With k3exchange, A's result is a genuine
game played headless (k3central_recorded_game): its kept replay travels with A's upload,
the service plays it again and the published list.json marks A's place verified. Exit 0 passed, 1 failed, 77 skipped.
"""
import argparse
import ftplib
import io
import json
import os
import pwd
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time

SKIP = 77
CATEGORY = 4  # CONTINUE MIDDEL
CATEGORY_NAME = "CONTINUE MIDDEL"
OTHER_CATEGORY = 0  # CONSTRUCT EENVOUDIG: sent with the first replay of A's upload
CATEGORY_NAMES = {CATEGORY: CATEGORY_NAME, OTHER_CATEGORY: "CONSTRUCT EENVOUDIG"}
LIST_SIZE = 14424


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def central_table(data, category):
    """[(name, score)] of a central list table, rank 1 first."""
    out = []
    for rank in range(10):
        at = 24 + 600 * category + 60 * rank
        out.append((data[at + 1:at + 1 + min(data[at], 25)].decode("cp1252"),
                    struct.unpack_from("<i", data, at + 28)[0]))
    return out


def world_table(hsc, category):
    """[(name, score)] of block 1 (the worldwide list) of a K3.hsc, rank 1 first."""
    out = []
    for rank in range(10):
        at = 12 + 12480 + 520 * category + 52 * rank
        out.append((hsc[at + 1:at + 1 + min(hsc[at], 25)].decode("cp1252"),
                    struct.unpack_from("<i", hsc, at + 28)[0]))
    return out


def configuration(template, overrides):
    """The shipped vsftpd configuration with the values of some keys replaced (ports,
    paths, the users of this machine) and the keys of `overrides` that it lacks added."""
    lines = []
    seen = set()
    with open(template) as f:
        for line in f:
            key = line.split("=", 1)[0].strip()
            if "=" in line and not line.lstrip().startswith("#") and key in overrides:
                lines.append("%s=%s" % (key, overrides[key]))
                seen.add(key)
            else:
                lines.append(line.rstrip("\n"))
    lines += ["%s=%s" % (k, v) for k, v in overrides.items() if k not in seen]
    return "\n".join(lines) + "\n"


class Server:
    """vsftpd in the foreground with the shipped configuration (packaging/server/),
    templated for this test's port and folders; ended by stop()."""

    def __init__(self, work, template):
        self.root = os.path.join(work, "ftp")
        self.port = free_port()
        os.makedirs(os.path.join(self.root, "pub"))
        os.makedirs(os.path.join(self.root, "incoming"))
        empty = os.path.join(work, "empty")
        os.makedirs(empty)
        os.chmod(work, 0o755)
        for d in (self.root, os.path.join(self.root, "pub"), empty):
            os.chmod(d, 0o755)
        # As the deployment sets it up: incoming/ writable but not listable for the FTP
        # user (group ftp), owned by the service (here root).
        ftp_user = pwd.getpwnam("ftp")
        incoming = os.path.join(self.root, "incoming")
        os.chown(incoming, 0, ftp_user.pw_gid)
        os.chmod(incoming, 0o730)
        self.log = os.path.join(work, "vsftpd.log")
        conf = os.path.join(work, "vsftpd.conf")
        with open(conf, "w") as f:
            f.write(configuration(template, {
                "listen_address": "127.0.0.1", "listen_port": str(self.port), "background": "NO",
                "anon_root": self.root, "secure_chroot_dir": empty, "vsftpd_log_file": self.log,
                # The service's user here is root; the test runs in a container without
                # vsftpd's sandbox.
                "chown_username": "root",
                "seccomp_sandbox": "NO", "isolate": "NO", "isolate_network": "NO"}))
        self.process = subprocess.Popen(["vsftpd", conf], stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT)
        deadline = time.time() + 10
        while time.time() < deadline:
            if self.process.poll() is not None:
                fail("vsftpd ended at once: %s" % self.process.stdout.read().decode(errors="replace"))
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                return
            except OSError:
                time.sleep(0.05)
        self.stop()
        fail("vsftpd did not listen on port %d" % self.port)

    def url(self):
        return "ftp://127.0.0.1:%d" % self.port

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def ftp_session(server):
    f = ftplib.FTP()
    f.connect("127.0.0.1", server.port, timeout=10)
    f.login()  # anonymous
    return f


def upload(server, name, data):
    with ftp_session(server) as f:
        f.cwd("incoming")
        f.storbinary("STOR " + name, io.BytesIO(data))


def download_list(server):
    with ftp_session(server) as f:
        f.cwd("pub")
        out = io.BytesIO()
        f.retrbinary("RETR master2.k3h", out.write)
        return out.getvalue()


def refused_store_into_pub(server):
    with ftp_session(server) as f:
        f.cwd("pub")
        try:
            f.storbinary("STOR master2.k3h", io.BytesIO(b"x" * LIST_SIZE))
        except ftplib.error_perm:
            return True
    return False


def merge(args, server, news=None):
    command = [args.k3central, "merge", "--root", server.root, "--settle-seconds", "0"]
    if news:
        command += ["--news", news]
    run = subprocess.run(command, capture_output=True, text=True, timeout=60)
    print(run.stdout + run.stderr, end="")
    if run.returncode != 0:
        fail("k3central merge ended with %d" % run.returncode)


def fixture(args, *words):
    subprocess.run([args.fixture] + [str(w) for w in words], check=True, timeout=30)


def forge(args, work, server):
    """Two spoiled uploads straight into incoming/ over FTP."""
    for kind, remote in (("forge-check", "66601.k3u"), ("forge-score", "66602.k3u")):
        path = os.path.join(work, kind + ".k3u")
        fixture(args, "upload", path, "MALLORY", CATEGORY, 999999, kind)
        with open(path, "rb") as f:
            upload(server, remote, f.read())


def check_outcome(server, table_of_b, a_score):
    if table_of_b[0] != ("ANNA", a_score):
        fail("B's worldwide %s table starts with %r, not ANNA %d" % (CATEGORY_NAME, table_of_b[0], a_score))
    if any(name == "MALLORY" for name, _ in table_of_b):
        fail("the forged result reached the list")
    rejected = sorted(n for _, _, files in os.walk(os.path.join(server.root, "rejected")) for n in files)
    if rejected != ["66601.k3u", "66602.k3u"]:
        fail("rejected/ holds %r" % rejected)
    with open(os.path.join(server.root, "k3central.log")) as f:
        lines = [json.loads(line) for line in f]
    reasons = {line["file"]: line.get("reason", line["result"]) for line in lines}
    if reasons.get("66601.k3u") != "wrong check value":
        fail("log for the wrong check value: %r" % reasons.get("66601.k3u"))
    if not reasons.get("66602.k3u", "").startswith("impossible score 2000000000"):
        fail("log for the impossible score: %r" % reasons.get("66602.k3u"))
    if sorted(os.listdir(os.path.join(server.root, "incoming"))):
        fail("incoming/ not emptied")


def refused(action):
    """True when the server refuses `action` (an ftplib call) with a 5xx answer."""
    try:
        action()
    except ftplib.error_perm:
        return True
    return False


def check_incoming_is_closed(server):
    """An anonymous client can put a file into incoming/ but not see, fetch, replace,
    delete or rename it, nor make folders; the stored upload is readable by the
    service's group and not by the world."""
    upload(server, "secret.k3u", b"s" * 1024)
    with ftp_session(server) as f:
        names = []
        try:
            f.retrlines("LIST incoming", names.append)
        except ftplib.error_perm:
            pass
        if any("secret" in n for n in names):
            fail("incoming/ can be listed: %r" % names)
        try:
            listed = f.nlst("incoming")
        except ftplib.error_perm:
            listed = []
        if any("secret" in n for n in listed):
            fail("incoming/ can be listed by NLST: %r" % listed)
        if not refused(lambda: f.retrbinary("RETR incoming/secret.k3u", lambda b: None)):
            fail("an upload in incoming/ can be downloaded")
        if not refused(lambda: f.storbinary("STOR incoming/secret.k3u", io.BytesIO(b"x" * 1024))):
            fail("an upload in incoming/ can be overwritten")
        if not refused(lambda: f.delete("incoming/secret.k3u")):
            fail("an upload in incoming/ can be deleted")
        if not refused(lambda: f.rename("incoming/secret.k3u", "incoming/other.k3u")):
            fail("an upload in incoming/ can be renamed")
        if not refused(lambda: f.mkd("incoming/folder")):
            fail("a folder can be made in incoming/")
        if not refused(lambda: f.retrbinary("RETR k3central.log", lambda b: None)):
            fail("the service's log can be downloaded")
    stored = os.stat(os.path.join(server.root, "incoming", "secret.k3u"))
    if stored.st_mode & 0o777 != 0o640:
        fail("an upload is stored with mode %o, not 640" % (stored.st_mode & 0o777))
    os.remove(os.path.join(server.root, "incoming", "secret.k3u"))


def check_second_merge_waits(args, server):
    """While `watch` holds the root, a second merge waits its --lock-wait and then ends
    with status 4, moving and publishing nothing."""
    watch = subprocess.Popen([args.k3central, "watch", "--root", server.root, "--settle-seconds", "30"],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    try:
        deadline = time.time() + 20
        while "watching" not in (watch.stdout.readline() or "") and time.time() < deadline:
            pass
        upload(server, "55555.k3u", b"\0" * 1024)
        before = os.stat(os.path.join(server.root, "pub", "master2.k3h")).st_mtime_ns
        start = time.time()
        run = subprocess.run([args.k3central, "merge", "--root", server.root, "--settle-seconds", "0",
                              "--lock-wait", "1.5"], capture_output=True, text=True, timeout=60)
        waited = time.time() - start
        if run.returncode != 4 or "another k3central" not in run.stderr:
            fail("a second merge beside watch ended with %d: %s" % (run.returncode, run.stderr))
        if waited < 1.5:
            fail("the second merge did not wait (%.2f s)" % waited)
        if not os.path.exists(os.path.join(server.root, "incoming", "55555.k3u")):
            fail("the second merge moved an upload")
        if os.stat(os.path.join(server.root, "pub", "master2.k3h")).st_mtime_ns != before:
            fail("the second merge published a list")
    finally:
        watch.terminate()
        watch.wait(timeout=10)
    os.remove(os.path.join(server.root, "incoming", "55555.k3u"))


def run_with_ftplib(args, work, server):
    check_incoming_is_closed(server)
    a_upload = os.path.join(work, "a.k3u")
    fixture(args, "upload", a_upload, "ANNA", CATEGORY, 31337)
    with open(a_upload, "rb") as f:
        upload(server, "12345.k3u", f.read())
    forge(args, work, server)
    merge(args, server)
    check_second_merge_waits(args, server)
    data = download_list(server)
    if len(data) != LIST_SIZE:
        fail("downloaded list has %d bytes" % len(data))
    if not refused_store_into_pub(server):
        fail("an anonymous upload into pub/ was not refused")
    check_outcome(server, central_table(data, CATEGORY), 31337)


def exchange(args, server, program_dir, name):
    run = subprocess.run([args.k3exchange, "--program-dir", program_dir, "--server", server.url(),
                          "--name", name], capture_output=True, text=True, timeout=120)
    print(run.stdout + run.stderr, end="")
    if run.returncode != 0:
        fail("k3exchange for %s ended with %d" % (name, run.returncode))


def download(server, path):
    with ftp_session(server) as f:
        out = io.BytesIO()
        f.retrbinary("RETR " + path, out.write)
        return out.getvalue()


def recorded_games(args, save_dir, name, games):
    """A's genuine games (category, seed) with their kept replays in `save_dir`:
    {category: (score, path of the replay)}."""
    run = subprocess.run([args.recorded_game, save_dir, name] + [str(w) for game in games for w in game],
                         capture_output=True, text=True, timeout=60)
    if run.returncode != 0:
        fail("k3central_recorded_game ended with %d: %s" % (run.returncode, run.stderr))
    out = {}
    for line in run.stdout.splitlines():
        category, score = (int(w) for w in line.split()[:2])
        kept = [n for n in os.listdir(os.path.join(save_dir, "replays")) if n.startswith("c%02d-" % category)]
        if len(kept) != 1:
            fail("the recorded game of category %d kept %r" % (category, kept))
        out[category] = (score, os.path.join(save_dir, "replays", kept[0]))
    return out


def check_a_verified(server, a_games):
    """A's kept replays travelled with A's upload (the first as "<stem>.k3r", the next as
    "<stem>-c<NN>.k3r"), the service played each and marked each of A's results verified;
    the replay published beside each place is A's own of that category."""
    with open(os.path.join(server.root, "k3central.log")) as f:
        lines = [json.loads(line) for line in f]
    a_lines = [line for line in lines if line.get("name") == "ANNA"]
    if len(a_lines) != 1 or a_lines[0]["result"] != "accepted":
        fail("the log holds for A: %r" % a_lines)
    names = [n for c, n in sorted((c, CATEGORY_NAMES[c]) for c in a_games)]
    if a_lines[0].get("verified") != ", ".join(names):
        fail("A's results are not all verified: %r" % a_lines[0])
    stem = a_lines[0]["file"][:-len(".k3u")]
    archived = sorted(n for _, _, files in os.walk(os.path.join(server.root, "archive")) for n in files)
    first, further = sorted(a_games)[0], sorted(a_games)[1:]
    for replay in [stem + ".k3r"] + ["%s-c%02d.k3r" % (stem, c) for c in further]:
        if replay not in archived:
            fail("A's replay %s is not archived with its upload: %r" % (replay, archived))
    categories = json.loads(download(server, "pub/list.json"))["categories"]
    for category, (score, kept_replay) in a_games.items():
        places = categories[category]["places"]
        if not places or (places[0]["name"], places[0]["score"]) != ("ANNA", score):
            fail("list.json's %s places start with %r" % (CATEGORY_NAMES[category], places[:1]))
        if places[0]["verified"] is not True or "replay" not in places[0]:
            fail("A's place in list.json is not marked verified: %r" % places[0])
        with open(kept_replay, "rb") as f:
            if download(server, "pub/" + places[0]["replay"]) != f.read():
                fail("the published replay %s is not A's of %s" % (places[0]["replay"], CATEGORY_NAMES[category]))
    return categories[CATEGORY]["places"]


def run_with_k3exchange(args, work, server):
    a_dir = os.path.join(work, "player-a")
    b_dir = os.path.join(work, "player-b")
    for d in (a_dir, b_dir):
        os.makedirs(os.path.join(d, "DATA", "SAVE"))
    # Two results, so that one replay goes as "<stem>.k3r" and the other as "<stem>-c04.k3r".
    a_games = recorded_games(args, os.path.join(a_dir, "DATA", "SAVE"), "ANNA",
                             [(CATEGORY, 5), (OTHER_CATEGORY, 5)])
    a_score = a_games[CATEGORY][0]
    b_score = min(100, a_score - 1)
    if b_score <= 0:
        fail("A's recorded game scored %d, too little to be listed above B" % a_score)
    fixture(args, "highscores", os.path.join(b_dir, "DATA", "SAVE"), "BERT", CATEGORY, b_score)
    news = os.path.join(work, "news.rtf")
    with open(news, "w") as f:
        f.write("{\\rtf1 Nieuws van de server.}")
    merge(args, server, news)  # the first list, empty, and the news the exchange fetches
    exchange(args, server, a_dir, "Anna")
    forge(args, work, server)
    merge(args, server)
    check_a_verified(server, a_games)
    exchange(args, server, b_dir, "Bert")
    with open(os.path.join(b_dir, "DATA", "SAVE", "K3.hsc"), "rb") as f:
        hsc = f.read()
    table = world_table(hsc, CATEGORY)
    # B's own result is merged into B's copy right away, below A's.
    if ("BERT", b_score) not in table:
        fail("B's own result is missing from B's worldwide table: %r" % table)
    merge(args, server)  # B's upload, without a replay
    check_outcome(server, table, a_score)
    final = central_table(download_list(server), CATEGORY)
    if final[:2] != [("ANNA", a_score), ("BERT", b_score)]:
        fail("the central list after B's upload starts with %r" % final[:2])
    places = check_a_verified(server, a_games)
    if len(places) < 2 or places[1]["name"] != "BERT" or places[1]["verified"] is not False:
        fail("B's unverified place in list.json: %r" % places[1:2])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--players", choices=["ftplib", "k3exchange"], required=True)
    parser.add_argument("--k3central", required=True)
    parser.add_argument("--fixture", required=True)
    parser.add_argument("--k3exchange", default="")
    parser.add_argument("--recorded-game", default="", help="k3central_recorded_game, for the k3exchange players")
    parser.add_argument("--vsftpd-conf", required=True, help="packaging/server/vsftpd.conf")
    args = parser.parse_args()

    if shutil.which("vsftpd") is None:
        print("SKIPPED: vsftpd is not installed (scripts/deps.sh installs it)")
        return SKIP
    if os.geteuid() != 0:
        print("SKIPPED: vsftpd serves anonymous FTP only when started as root")
        return SKIP
    if args.players == "k3exchange" and not os.access(args.k3exchange, os.X_OK):
        print("SKIPPED: %s is not built; the players cannot be driven by k3exchange" % args.k3exchange)
        return SKIP
    if args.players == "k3exchange" and not os.access(args.recorded_game, os.X_OK):
        print("SKIPPED: k3central_recorded_game is not built; player A has no genuine game to send")
        return SKIP

    work = tempfile.mkdtemp(prefix="k3central-e2e-")
    server = None
    try:
        server = Server(work, args.vsftpd_conf)
        if args.players == "ftplib":
            run_with_ftplib(args, work, server)
        else:
            run_with_k3exchange(args, work, server)
    finally:
        if server:
            server.stop()
        shutil.rmtree(work, ignore_errors=True)
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
