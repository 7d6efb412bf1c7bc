"""FTP server for the launcher's exchange tests, on 127.0.0.1 and a free port.

    ftp_test_server.py ROOT [--log FILE] [--user NAME:PASSWORD]

The server ends when its standard input closes, so it never outlives the test that
started it, even one that crashed. Anonymous users may read ROOT and write into ROOT/incoming only; every --user gets the
same rights. Every command received is appended to FILE (one line each). The chosen
port is printed on the first line of standard output.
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

    class Handler(FTPHandler):
        def pre_process_command(self, line, cmd, arg):
            if args.log:
                with open(args.log, "a", encoding="utf-8") as log:
                    log.write(line + "\n")
            return super().pre_process_command(line, cmd, arg)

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
