#!/usr/bin/env python3
"""Logs every UDP datagram to port 3250 that reaches this namespace, unicast or broadcast, with
the monotonic time it arrived: "MS FROM-ADDRESS LENGTH DATA", DATA as a Python bytes literal.
Usage: udp_listener.py LOG READY-FILE LIFETIME-S"""
import socket
import sys
import time

log_path, ready_path, lifetime = sys.argv[1], sys.argv[2], float(sys.argv[3])
listener = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
listener.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
listener.bind(("0.0.0.0", 3250))
open(ready_path, "w").close()
end = time.monotonic() + lifetime
with open(log_path, "w", buffering=1) as log:
    while time.monotonic() < end:
        listener.settimeout(max(0.01, end - time.monotonic()))
        try:
            data, (address, _) = listener.recvfrom(65535)
        except socket.timeout:
            break
        log.write(f"{time.monotonic() * 1000:.1f} {address} {len(data)} {data!r}\n")
