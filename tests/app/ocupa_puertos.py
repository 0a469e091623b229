#!/usr/bin/env python3
"""Holds the given ports of 127.0.0.1 taken (one already taken is just as well), says "listo"
and stays until it is ended: the launcher's tests see its notice of a port in use."""
import socket
import sys
import time

tomados = []
for puerto in sys.argv[1:]:
    s = socket.socket()
    try:
        s.bind(("127.0.0.1", int(puerto)))
        s.listen(1)
        tomados.append(s)
    except OSError:
        pass
print("listo", flush=True)
time.sleep(600)
