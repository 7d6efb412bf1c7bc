#!/usr/bin/python3
"""End to end through a real FTP server: vsftpd on 127.0.0.1 serves an FTP root whose
pub/ is read-only and whose incoming/ takes anonymous uploads; k3central merges what
arrives; a download shows the merged list.

  vsftpd_end_to_end.py --players ftplib     uploads and downloads with Python's ftplib
  vsftpd_end_to_end.py --players k3exchange the players are k3exchange runs on program
                                            folders (skipped when the tool is not built)

Player A uploads a result, a forger uploads two spoiled records (wrong check value;
impossible score with a correct one), k3central merge runs, and player B's download
shows A's result and nothing of the forger's. Exit 0 passed, 1 failed, 77 skipped.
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


class Server:
    """vsftpd in the foreground with a configuration of its own; ended by stop()."""

    def __init__(self, work):
        self.root = os.path.join(work, "ftp")
        self.port = free_port()
        os.makedirs(os.path.join(self.root, "pub"))
        os.makedirs(os.path.join(self.root, "incoming"))
        empty = os.path.join(work, "empty")
        os.makedirs(empty)
        os.chmod(work, 0o755)
        for d in (self.root, os.path.join(self.root, "pub"), empty):
            os.chmod(d, 0o755)
        ftp_user = pwd.getpwnam("ftp")
        os.chown(os.path.join(self.root, "incoming"), ftp_user.pw_uid, ftp_user.pw_gid)
        os.chmod(os.path.join(self.root, "incoming"), 0o755)
        self.log = os.path.join(work, "vsftpd.log")
        conf = os.path.join(work, "vsftpd.conf")
        with open(conf, "w") as f:
            f.write("\n".join([
                "listen=YES", "listen_ipv6=NO", "listen_address=127.0.0.1",
                "listen_port=%d" % self.port, "background=NO",
                "anonymous_enable=YES", "local_enable=NO", "anon_root=" + self.root,
                "anon_upload_enable=YES", "write_enable=YES", "anon_mkdir_write_enable=NO",
                "seccomp_sandbox=NO", "isolate=NO", "isolate_network=NO",
                "secure_chroot_dir=" + empty, "xferlog_enable=YES",
                "vsftpd_log_file=" + self.log, "connect_from_port_20=NO",
                "pasv_enable=YES", "port_enable=YES", ""]))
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


def run_with_ftplib(args, work, server):
    a_upload = os.path.join(work, "a.k3u")
    fixture(args, "upload", a_upload, "ANNA", CATEGORY, 31337)
    with open(a_upload, "rb") as f:
        upload(server, "12345.k3u", f.read())
    forge(args, work, server)
    merge(args, server)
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


def run_with_k3exchange(args, work, server):
    a_dir = os.path.join(work, "player-a")
    b_dir = os.path.join(work, "player-b")
    for d in (a_dir, b_dir):
        os.makedirs(os.path.join(d, "DATA", "SAVE"))
    fixture(args, "highscores", os.path.join(a_dir, "DATA", "SAVE"), "ANNA", CATEGORY, 31337)
    fixture(args, "highscores", os.path.join(b_dir, "DATA", "SAVE"), "BERT", CATEGORY, 100)
    news = os.path.join(work, "news.rtf")
    with open(news, "w") as f:
        f.write("{\\rtf1 Nieuws van de server.}")
    merge(args, server, news)  # the first list, empty, and the news the exchange fetches
    exchange(args, server, a_dir, "Anna")
    forge(args, work, server)
    merge(args, server)
    exchange(args, server, b_dir, "Bert")
    with open(os.path.join(b_dir, "DATA", "SAVE", "K3.hsc"), "rb") as f:
        hsc = f.read()
    table = world_table(hsc, CATEGORY)
    # B's own result is merged into B's copy right away, below A's.
    if ("BERT", 100) not in table:
        fail("B's own result is missing from B's worldwide table: %r" % table)
    merge(args, server)  # B's upload
    check_outcome(server, table, 31337)
    final = central_table(download_list(server), CATEGORY)
    if final[:2] != [("ANNA", 31337), ("BERT", 100)]:
        fail("the central list after B's upload starts with %r" % final[:2])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--players", choices=["ftplib", "k3exchange"], required=True)
    parser.add_argument("--k3central", required=True)
    parser.add_argument("--fixture", required=True)
    parser.add_argument("--k3exchange", default="")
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

    work = tempfile.mkdtemp(prefix="k3central-e2e-")
    server = None
    try:
        server = Server(work)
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
