#!/usr/bin/env python3
"""firewalld_service.py SERVICE.xml: firewalld's own reader (Debian's python3-firewall, the
library of firewall-cmd and firewall-offline-cmd) loads the service and checks it as firewalld
checks its configuration, and the service lets in UDP from source port 3250 and nothing else."""
import os
import sys

from firewall.core.io.service import service_reader
from firewall.errors import FirewallError


def main():
    path = sys.argv[1]
    try:
        service = service_reader(os.path.basename(path), os.path.dirname(path))
        service.check_config_dict(service.export_config_dict(), {"services": {}})
    except FirewallError as error:
        print(f"{path}: firewalld refuses it: {error}", file=sys.stderr)
        return 1
    opened = {
        "ports": service.ports,
        "protocols": service.protocols,
        "source_ports": service.source_ports,
        "destination": service.destination,
        "includes": service.includes,
        "helpers": service.helpers,
        "modules": service.modules,
    }
    expected = dict.fromkeys(opened, []) | {"source_ports": [("3250", "udp")],
                                            "destination": {}}
    problems = [f"{key} is {value!r}, not {expected[key]!r}"
                for key, value in opened.items() if value != expected[key]]
    if not service.short or not service.description:
        problems.append("it lacks a short name or a description")
    for problem in problems:
        print(f"{path}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
