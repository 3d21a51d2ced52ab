#!/usr/bin/python3
"""Prints cases for the address-range tests as JSON, answered by Python's
ipaddress module. Usage: ipaddress_cases.py SEED"""

import ipaddress
import json
import random
import sys

rng = random.Random(int(sys.argv[1]) if len(sys.argv) > 1 else 4242)


def rand_addr(version):
    if version == 4:
        return ipaddress.IPv4Address(rng.getrandbits(32))
    return ipaddress.IPv6Address(rng.getrandbits(128))


def rand_net(version, lo=0, hi=None):
    maxlen = 32 if version == 4 else 128
    hi = maxlen if hi is None else hi
    prefix = rng.randint(lo, hi)
    return ipaddress.ip_network(f"{rand_addr(version)}/{prefix}", strict=False)


def inside(net, strictly=True):
    """A random network inside net (strictly smaller when asked)."""
    maxlen = net.max_prefixlen
    lo = net.prefixlen + (1 if strictly else 0)
    prefix = rng.randint(lo, maxlen)
    host = int(net.network_address) | (rng.getrandbits(maxlen) & int(net.hostmask))
    return ipaddress.ip_network(f"{ipaddress.ip_address(host) if net.version == 4 else ipaddress.IPv6Address(host)}/{prefix}", strict=False)


def text(net):
    return f"{net.network_address}/{net.prefixlen}"


def exclude_list(ranges, exclusions):
    # The order of the subtraction the product promises, over Python's
    # own primitives.
    current = list(ranges)
    for e in exclusions:
        nxt = []
        for r in current:
            if r.version != e.version or not r.overlaps(e):
                nxt.append(r)
            elif not e.subnet_of(r):
                continue
            elif e == r:
                continue
            else:
                nxt.extend(r.address_exclude(e))
        current = nxt
    return current


cases = []
versions = [4, 6]

for _ in range(600):
    v = rng.choice(versions)
    maxlen = 32 if v == 4 else 128
    addr = rand_addr(v)
    prefix = rng.choice([0, 1, maxlen - 1, maxlen, rng.randint(0, maxlen)])
    net = ipaddress.ip_network(f"{addr}/{prefix}", strict=False)
    cases.append({"kind": "masks", "text": f"{addr}/{prefix}", "network": str(net.network_address),
                  "prefix": net.prefixlen, "netmask": str(net.netmask),
                  "hostmask": str(net.hostmask), "broadcast": str(net.broadcast_address)})

for _ in range(300):
    v = rng.choice(versions)
    net = rand_net(v)
    if rng.random() < 0.5:
        addr = inside(net, strictly=False).network_address
    else:
        addr = rand_addr(rng.choice(versions))
    result = addr.version == net.version and addr in net
    cases.append({"kind": "contains", "net": text(net), "address": str(addr), "result": result})

for _ in range(300):
    v = rng.choice(versions)
    a = rand_net(v)
    pick = rng.random()
    if pick < 0.3:
        b = inside(a, strictly=False)
    elif pick < 0.5:
        b = a.supernet(new_prefix=rng.randint(0, a.prefixlen))
    elif pick < 0.6:
        b = a
    elif pick < 0.7:
        b = rand_net(10 - v)
    else:
        b = rand_net(v, 0, 8 if v == 4 else 16)
    same = a.version == b.version
    cases.append({"kind": "compare", "a": text(a), "b": text(b),
                  "overlaps": same and a.overlaps(b),
                  "subnetOf": same and a.subnet_of(b),
                  "equal": a == b})

for _ in range(200):
    v = rng.choice(versions)
    net = rand_net(v)
    halves = [net] if net.prefixlen == net.max_prefixlen else list(net.subnets())
    cases.append({"kind": "subnets", "net": text(net), "result": [text(h) for h in halves]})

for _ in range(300):
    v = rng.choice(versions)
    net = rand_net(v, 0, (32 if v == 4 else 128) - 1)
    inner = inside(net, strictly=True)
    cases.append({"kind": "exclude", "net": text(net), "inner": text(inner),
                  "result": [text(n) for n in net.address_exclude(inner)]})

for _ in range(200):
    ranges = [rand_net(rng.choice(versions), 0, 24) for _ in range(rng.randint(0, 5))]
    exclusions = []
    for _ in range(rng.randint(0, 4)):
        if ranges and rng.random() < 0.7:
            base = rng.choice(ranges)
            exclusions.append(inside(base, strictly=False) if rng.random() < 0.8
                              else base.supernet(new_prefix=rng.randint(0, base.prefixlen)))
        else:
            exclusions.append(rand_net(rng.choice(versions), 0, 24))
    cases.append({"kind": "excludeList", "ranges": [text(r) for r in ranges],
                  "exclusions": [text(e) for e in exclusions],
                  "result": [text(n) for n in exclude_list(ranges, exclusions)]})

json.dump(cases, sys.stdout)
