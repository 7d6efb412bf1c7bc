"""FTP server for the exchange tests, on 127.0.0.1 and a free port.

    ftp_test_server.py ROOT [--log FILE] [--user NAME:PASSWORD]
                            [--fault WHEN=WHAT]... [--announce NAME=SIZE]...

The server ends when its standard input closes, so it never outlives the test that
started it, even one that crashed. Anonymous users may read ROOT and write into
ROOT/incoming only; every --user gets the same rights. Every command received is
appended to FILE (one line each). The chosen port is printed on the first line of
standard output.

Faults, for testing how a client copes with a misbehaving server:
  WHEN  "greeting", a command ("PASS", "RETR") or a command with its argument
        ("CWD incoming", "RETR k3mn.rtf"), matched case-sensitively for the argument
  WHAT  "reply:CODE"  answer with CODE instead of carrying the command out
        "drop"        close the control connection without an answer
        "silent"      never answer
--announce NAME=SIZE makes SIZE of the file NAME answer SIZE, whatever the file holds,
so a shorter file looks like a transfer that was cut off.
"""
import argparse
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("--log")
    parser.add_argument("--user", action="append", default=[])
    parser.add_argument("--fault", action="append", default=[])
    parser.add_argument("--announce", action="append", default=[])
    args = parser.parse_args()

    root = os.path.abspath(args.root)
    incoming = os.path.join(root, "incoming")
    authorizer = DummyAuthorizer()
    users = ["anonymous"]
    authorizer.add_anonymous(root, perm="elr")
    for entry in args.user:
        name, _, password = entry.partition(":")
        authorizer.add_user(name, password, root, perm="elr")
        users.append(name)
    if os.path.isdir(incoming):
        for name in users:
            authorizer.override_perm(name, incoming, "elrw")

    faults = {}
    for entry in args.fault:
        when, _, what = entry.partition("=")
        faults[when] = what
    announced = {}
    for entry in args.announce:
        name, _, size = entry.partition("=")
        announced[name] = int(size)

    def log(line):
        if args.log:
            with open(args.log, "a", encoding="utf-8") as out:
                out.write(line + "\n")

    class Handler(FTPHandler):
        def act(self, what):
            """Carries a fault out; True when the command is not to run."""
            if what.startswith("reply:"):
                self.respond("%s Refused by the test server." % what[len("reply:"):])
            elif what == "drop":
                self.close()
            elif what != "silent":
                return False
            return True

        def handle(self):
            if "greeting" in faults:
                self.on_connect()
                self.act(faults["greeting"])
                return
            super().handle()

        def pre_process_command(self, line, cmd, arg):
            log(line)
            what = faults.get("%s %s" % (cmd, arg), faults.get(cmd))
            if what is not None and self.act(what):
                return
            return super().pre_process_command(line, cmd, arg)

        def ftp_SIZE(self, path):
            name = os.path.basename(path)
            if name in announced:
                self.respond("213 %d" % announced[name])
                return
            return super().ftp_SIZE(path)

    Handler.authorizer = authorizer
    Handler.permit_foreign_addresses = False
    Handler.auth_failed_timeout = 0.1  # answer a refused login at once

    def end_with_parent():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=end_with_parent, daemon=True).start()
    server = FTPServer(("127.0.0.1", 0), Handler)
    print(server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
