#!/usr/bin/python3
"""A fake docker for the test SSH server (called through the shell front
`docker`, which answers the frequent exec and cp calls itself).

Containers are folders of the test (docker/containers/NAME) and, while they
run, namespaces on this machine: a holder process made by `unshare -m -n -p`
keeps a mount, network and PID namespace in which the container's root is an
overlay of the machine's /. exec, cp, run, start, restart and stop act on that
root; the other commands are recorded and answered with fixed texts.

Only what the Dockerfile says with ENV, ENTRYPOINT and CMD is honoured: RUN,
COPY and the rest are not executed, the base image is this machine.
"""

# hashlib, json, shutil and subprocess are imported where used: most calls
# need none of them, and their import was a third of each call's start.
import os
import re
import signal
import sys
import time

LIBEXEC = os.path.dirname(os.path.realpath(__file__))
BASE = os.path.dirname(LIBEXEC)
STATE = os.path.join(BASE, "docker")
CONTAINERS = os.path.join(STATE, "containers")
IMAGES = os.path.join(STATE, "images")
VOLUMES = os.path.join(STATE, "volumes")
NETWORKS = os.path.join(STATE, "networks")
ROOT_MODE = open(os.path.join(LIBEXEC, "root-mode")).read().strip() == "root"
SHIM_PATH = "/usr/local/lib/sshtestshims/bin"
DEFAULT_PATH = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"
NAME_RE = re.compile(r"^[A-Za-z0-9][A-Za-z0-9_.-]{0,127}$")
# Folders of a container, bound over these paths inside it.
FOLDERS = ["data", "opt-corvane", "3proxy", "ipsec.d", "tmp"]


def log_call(argv):
    if os.environ.get("SSHTEST_DOCKER_NOLOG"):
        return
    with open(os.path.join(BASE, "log", "docker"), "ab") as f:
        f.write(" ".join(argv).encode() + b"\0")


def fail(message, code=1):
    sys.stderr.write(message + "\n")
    sys.exit(code)


def no_such_container(name):
    fail("Error: No such container: %s" % name)


def read(path, default=""):
    try:
        with open(path) as f:
            return f.read()
    except OSError:
        return default


def write(path, text):
    with open(path, "w") as f:
        f.write(text)


def container_dir(name):
    return os.path.join(CONTAINERS, name)


def exists(name):
    return bool(NAME_RE.match(name)) and os.path.isdir(container_dir(name))


def pid_of(name, which):
    """The holder's or init's pid, 0 unless that process still belongs to the
    container (its command line holds the container's token)."""
    try:
        pid = int(read(os.path.join(container_dir(name), which + ".pid")).strip())
    except ValueError:
        return 0
    token = read(os.path.join(container_dir(name), "token")).strip()
    arguments = read("/proc/%d/cmdline" % pid).split("\0")
    return pid if pid > 0 and token and token in arguments else 0


def alive(pid):
    if pid <= 0:
        return False
    try:
        os.kill(pid, 0)
    except OSError:
        return False
    # A zombie counts as gone.
    stat = read("/proc/%d/stat" % pid)
    return bool(stat) and stat[stat.rfind(")") + 2:][:1] != "Z"


def running(name):
    return exists(name) and alive(pid_of(name, "init"))


def container_id(name):
    import hashlib
    return hashlib.sha256(("sshtest-" + name).encode()).hexdigest()


# --- images -----------------------------------------------------------------


def dockerfile_of(name):
    image = read(os.path.join(container_dir(name), "image")).strip()
    return read(os.path.join(IMAGES, image, "Dockerfile"))


def dockerfile_lines(text):
    """Instruction lines with their continuations joined and comments dropped."""
    lines, pending = [], ""
    for raw in text.splitlines():
        stripped = raw.strip()
        if not pending and (not stripped or stripped.startswith("#")):
            continue
        if stripped.endswith("\\"):
            pending += stripped[:-1] + " "
            continue
        lines.append((pending + stripped).strip())
        pending = ""
    if pending.strip():
        lines.append(pending.strip())
    return lines


def expand(value, env):
    def replace(match):
        return env.get(match.group(1) or match.group(2), "")

    return re.sub(r"\$\{([A-Za-z_][A-Za-z0-9_]*)\}|\$([A-Za-z_][A-Za-z0-9_]*)", replace, value)


def unquote(value):
    if len(value) >= 2 and value[0] == value[-1] and value[0] in "\"'":
        return value[1:-1]
    return value


def image_config(text):
    """(environment, entrypoint, cmd) of a Dockerfile."""
    import json
    env = {"PATH": DEFAULT_PATH}
    entrypoint, cmd = [], []
    for line in dockerfile_lines(text):
        keyword, _, rest = line.partition(" ")
        keyword = keyword.upper()
        rest = rest.strip()
        if keyword == "ENV":
            if "=" in rest.split(" ", 1)[0]:
                for pair in re.findall(r'([A-Za-z_][A-Za-z0-9_]*)=("[^"]*"|\'[^\']*\'|\S*)', rest):
                    env[pair[0]] = expand(unquote(pair[1]), env)
            else:
                key, _, value = rest.partition(" ")
                if re.match(r"^[A-Za-z_][A-Za-z0-9_]*$", key):
                    env[key] = expand(unquote(value.strip()), env)
        elif keyword in ("ENTRYPOINT", "CMD"):
            try:
                words = json.loads(rest)
                if not isinstance(words, list):
                    raise ValueError
                words = [str(w) for w in words]
            except ValueError:
                words = ["/bin/sh", "-c", rest]
            if keyword == "ENTRYPOINT":
                entrypoint = words
            else:
                cmd = words
    return env, entrypoint, cmd


def container_env(name, extra=(), dockerfile=None):
    env, _, _ = image_config(dockerfile_of(name) if dockerfile is None else dockerfile)
    for pair in read(os.path.join(container_dir(name), "env")).split("\0") + list(extra):
        key, sep, value = pair.partition("=")
        if sep and re.match(r"^[A-Za-z_][A-Za-z0-9_]*$", key):
            env[key] = value
    env.setdefault("HOME", "/root")
    env["PATH"] = SHIM_PATH + ":" + env.get("PATH", DEFAULT_PATH)
    return env


def shell_word(text):
    return "'" + text.replace("'", "'\\''") + "'"


def remember_exec_env(name):
    """Leaves the container's exec environment for the shell front: one line of
    shell-quoted KEY=value words, then the Dockerfile it was read from, so the
    front sees when a build has changed the image since."""
    image = read(os.path.join(container_dir(name), "image")).strip()
    try:
        with open(os.path.join(IMAGES, image, "Dockerfile"), "rb") as f:
            raw = f.read()
        text = raw.decode("utf-8").replace("\r\n", "\n").replace("\r", "\n")
    except (OSError, UnicodeDecodeError):
        return
    if text != dockerfile_of(name):
        return  # changed meanwhile, or read differently: the next call tries again
    words = " ".join(shell_word("%s=%s" % (k, v))
                     for k, v in sorted(container_env(name, (), text).items()))
    if "\n" in words:
        return  # a value with a line break: every exec stays here
    cache = os.path.join(container_dir(name), "execenv")
    try:
        with open(cache + ".new", "wb") as f:
            f.write(words.encode() + b"\n" + raw)
        os.replace(cache + ".new", cache)
    except OSError:
        pass


# --- entering a container -----------------------------------------------------


def enter_command(name, argv, env, workdir="/"):
    init = pid_of(name, "init")
    root = read(os.path.join(container_dir(name), "rootpath")).strip()
    command = ["nsenter", "-t", str(init)]
    if not ROOT_MODE:
        # Our own user is the namespace's root (unshare -r), and setgroups is
        # denied in it: keep the credentials.
        command += ["-U", "--preserve-credentials"]
    # nsenter opens the root through init's view of the mounts before it
    # joins them, and makes it the new root itself: no chroot program.
    inside = "/proc/%d/root%s" % (init, root)
    command += ["-m", "-n", "-p", "--root=" + inside, "--wd=" + inside, "--",
                "/usr/bin/env", "-i", "-C", workdir]
    command += ["%s=%s" % (k, v) for k, v in sorted(env.items())]
    return command + argv


def start_command(name):
    """Runs the image's entry point and command detached, as docker run does."""
    import subprocess
    remember_exec_env(name)
    _, entrypoint, cmd = image_config(dockerfile_of(name))
    override = read(os.path.join(container_dir(name), "cmd"))
    if override:
        cmd = override.split("\0")
    argv = entrypoint + cmd
    init = pid_of(name, "init")
    # The images start through dumb-init, which this machine may not have.
    if argv and argv[0] == "dumb-init":
        root = "/proc/%d/root%s" % (init, read(os.path.join(container_dir(name), "rootpath")).strip())
        if not any(os.path.exists(root + d + "/dumb-init") for d in ("/usr/bin", "/bin", "/usr/local/bin")):
            argv = argv[1:]
    if not argv:
        return
    logfile = open(os.path.join(container_dir(name), "log"), "ab")
    subprocess.Popen(enter_command(name, argv, container_env(name)), stdin=subprocess.DEVNULL,
                     stdout=logfile, stderr=logfile, start_new_session=True)


def children_of(pid):
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            stat = read("/proc/%s/stat" % entry)
            fields = stat[stat.rfind(")") + 2:].split()
            if len(fields) > 1 and fields[1] == str(pid):
                found.append(int(entry))
    return found


def start_holder(name):
    # On a loaded machine the namespace holder has been seen to end at once
    # without a word; a second try is what a real engine's restart would give.
    for attempt in range(3):
        if start_holder_once(name, attempt == 2):
            return True
    return False


def start_holder_once(name, last):
    import subprocess
    folder = container_dir(name)
    for stale in ("ready", "holder.pid", "init.pid", "init.start"):
        if os.path.exists(os.path.join(folder, stale)):
            os.unlink(os.path.join(folder, stale))
    command = ["unshare", "-m", "-n", "-p", "-f", "--mount-proc", "--kill-child",
               "--propagation", "private"]
    if not ROOT_MODE:
        command.append("-r")
    token = "sshtest-" + os.urandom(8).hex()
    write(os.path.join(folder, "token"), token + "\n")
    command += ["/bin/sh", os.path.join(LIBEXEC, "containerinit"), folder, LIBEXEC, token]
    logfile = open(os.path.join(folder, "log"), "ab")
    env = dict(os.environ, PATH=DEFAULT_PATH)
    holder = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=logfile, stderr=logfile,
                              start_new_session=True, env=env)
    write(os.path.join(folder, "holder.pid"), "%d\n" % holder.pid)
    # A holder that lives is only slow (a new network namespace can wait long
    # for the kernel on a loaded machine): killing it for a second try would
    # only start that wait again.
    deadline = time.monotonic() + 180
    while time.monotonic() < deadline:
        if holder.poll() is not None:
            break
        if os.path.exists(os.path.join(folder, "ready")):
            children = children_of(holder.pid)
            if children:
                # The start time tells the shell front that the pid still
                # names init, without reading its command line.
                stat = read("/proc/%d/stat" % children[0])
                fields = stat[stat.rfind(")") + 2:].split()
                write(os.path.join(folder, "init.start"),
                      (fields[19] if len(fields) > 19 else "") + "\n")
                write(os.path.join(folder, "init.pid"), "%d\n" % children[0])
                write(os.path.join(folder, "rootpath"), os.path.join(folder, "root") + "\n")
                write(os.path.join(folder, "state"), "running\n")
                return True
        time.sleep(0.02)
    stop_holder(name)
    if last:
        sys.stderr.write("docker: Error response from daemon: the container did not start: %s\n"
                         % read(os.path.join(folder, "log"))[-2000:])
    return False


def stop_holder(name):
    # unshare -f passes no SIGTERM on: the holder goes with SIGKILL, and its
    # child, the namespace's init, with it (--kill-child), taking every
    # process of the namespace along.
    pids = [pid_of(name, "holder"), pid_of(name, "init")]
    for pid in pids:
        if pid > 0:
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
    deadline = time.monotonic() + 20
    while any(alive(p) for p in pids) and time.monotonic() < deadline:
        time.sleep(0.02)
    folder = container_dir(name)
    for stale in ("ready", "holder.pid", "init.pid", "init.start"):
        if os.path.exists(os.path.join(folder, stale)):
            os.unlink(os.path.join(folder, stale))
    if os.path.isdir(folder):
        write(os.path.join(folder, "state"), "exited\n")


# --- commands -------------------------------------------------------------------

# Options that take a value, per command; all others are flags.
VALUE_OPTIONS = {
    "run": {"--name", "-p", "--publish", "-v", "--volume", "-e", "--env", "--restart",
            "--log-driver", "--cap-add", "--cap-drop", "--sysctl", "--network", "--net",
            "--device", "-w", "--workdir", "--entrypoint", "-u", "--user", "--memory", "-m",
            "--hostname", "-h", "--label", "-l", "--dns", "--mount", "--ulimit", "--add-host",
            "--security-opt", "--tmpfs", "--env-file", "--log-opt", "--pull"},
    "exec": {"-e", "--env", "-w", "--workdir", "-u", "--user", "--env-file", "--detach-keys"},
    "ps": {"-f", "--filter", "--format", "-n", "--last"},
    "inspect": {"-f", "--format", "--type"},
    "build": {"-t", "--tag", "-f", "--file", "--build-arg", "--network", "--platform",
              "--target", "--label"},
    "rm": set(),
    "stop": {"-t", "--time", "-s", "--signal"},
    "restart": {"-t", "--time", "-s", "--signal"},
    "logs": {"--tail", "-n", "--since", "--until"},
    "volume": {"-f", "--filter", "--format", "-d", "--driver"},
    "network": {"-f", "--filter", "--format", "-d", "--driver", "--subnet", "--gateway", "-o",
                "--opt", "--ip-range", "--aux-address", "--label"},
    "images": {"-f", "--filter", "--format"},
}


def parse(command, args, stop_at_positional=False):
    """(options as a list of (name, value)), positional arguments)."""
    takes_value = VALUE_OPTIONS.get(command, set())
    options, positional = [], []
    i = 0
    while i < len(args):
        arg = args[i]
        if stop_at_positional and positional:
            positional += args[i:]
            break
        if arg == "--":
            positional += args[i + 1:]
            break
        if arg.startswith("--") and "=" in arg:
            key, _, value = arg.partition("=")
            options.append((key, value))
        elif arg in takes_value:
            options.append((arg, args[i + 1] if i + 1 < len(args) else ""))
            i += 1
        elif arg.startswith("-") and len(arg) > 1 and not arg.startswith("--") and len(arg) > 2 \
                and "-" + arg[-1] in takes_value:
            # combined short flags ending in one that takes a value: -it -e
            for flag in arg[1:-1]:
                options.append(("-" + flag, ""))
            options.append(("-" + arg[-1], args[i + 1] if i + 1 < len(args) else ""))
            i += 1
        elif arg.startswith("-") and len(arg) > 1:
            if not arg.startswith("--") and len(arg) > 2:
                for flag in arg[1:]:
                    options.append(("-" + flag, ""))
            else:
                options.append((arg, ""))
        else:
            positional.append(arg)
        i += 1
    return options, positional


def has(options, *names):
    return any(k in names for k, _ in options)


def values(options, *names):
    return [v for k, v in options if k in names]


def ports_text(name):
    parts = []
    for spec in read(os.path.join(container_dir(name), "ports")).split():
        proto = "tcp"
        if "/" in spec:
            spec, proto = spec.split("/", 1)
        pieces = spec.split(":")
        host, inner = (pieces[-2], pieces[-1]) if len(pieces) > 1 else (pieces[0], pieces[0])
        parts.append("0.0.0.0:%s->%s/%s" % (host, inner, proto))
        parts.append(":::%s->%s/%s" % (host, inner, proto))
    return ", ".join(parts)


def fields_of(name):
    state = "running" if running(name) else "exited"
    _, entrypoint, cmd = image_config(dockerfile_of(name))
    # A command given to docker run replaces the image's, as Config.Cmd shows.
    override = read(os.path.join(container_dir(name), "cmd"))
    if override:
        cmd = override.split("\0")
    return {
        "ID": container_id(name)[:12],
        "Names": name,
        "Name": "/" + name,
        "Image": read(os.path.join(container_dir(name), "image")).strip(),
        "Command": '"%s"' % " ".join(entrypoint + cmd)[:20],
        "CreatedAt": "2024-01-01 00:00:00 +0000 UTC",
        "RunningFor": "About a minute ago",
        "Status": "Up About a minute" if state == "running" else "Exited (137) About a minute ago",
        "State": state,
        "Ports": ports_text(name) if state == "running" else "",
        "State.Status": state,
        "State.Running": "true" if state == "running" else "false",
        "Config.Cmd": "[%s]" % " ".join(cmd),
        "Config.Image": read(os.path.join(container_dir(name), "image")).strip(),
    }


MOUNT_TEST_RE = re.compile(
    r'\{\{range \.Mounts\}\}\{\{if and \(eq \.Destination "([^"]*)"\) \(eq \.Name "([^"]*)"\)\}\}'
    r'([^{}]*)\{\{end\}\}\{\{end\}\}')


def render_mount_tests(template, name):
    """{{range .Mounts}}{{if and (eq .Destination "D") (eq .Name "V")}}text{{end}}{{end}}:
    the text once per named volume V mounted at D."""
    mounts = [line.split("\t") for line in
              read(os.path.join(container_dir(name), "volumes")).splitlines() if "\t" in line]

    def replace(match):
        destination, volume, text = match.groups()
        return "".join(text for source, target in mounts
                       if target == destination and os.path.dirname(source) == VOLUMES
                       and os.path.basename(source) == volume)

    return MOUNT_TEST_RE.sub(replace, template)


def render(template, fields):
    """The {{.Field}} parts of a Go template; other actions print nothing."""
    template = template.replace("\\t", "\t").replace("\\n", "\n")
    if template.startswith("table "):
        template = template[len("table "):]
    out = re.sub(r"\{\{\s*\.([A-Za-z.]+)\s*\}\}", lambda m: fields.get(m.group(1), ""), template)
    return re.sub(r"\{\{[^}]*\}\}", "", out)


def all_containers():
    if not os.path.isdir(CONTAINERS):
        return []
    return sorted(n for n in os.listdir(CONTAINERS) if exists(n))


def name_filter(options):
    patterns = [v[len("name="):] for v in values(options, "-f", "--filter") if v.startswith("name=")]

    def accept(name):
        return all(re.search(p, name) for p in patterns)

    return accept


def cmd_ps(args):
    options, _ = parse("ps", args)
    accept = name_filter(options)
    for n in all_containers():
        restart_if_died(n)
    names = [n for n in all_containers() if accept(n) and (has(options, "-a", "--all") or running(n))]
    formats = values(options, "--format")
    if has(options, "-q", "--quiet"):
        for n in names:
            print(container_id(n)[:12])
    elif formats:
        template = formats[-1]
        if template.startswith("table "):
            print(render(template, {k: k.upper() for k in fields_of(names[0]).keys()}) if names else "")
        for n in names:
            print(render(template, fields_of(n)))
    else:
        print("CONTAINER ID   IMAGE     COMMAND   CREATED   STATUS    PORTS     NAMES")
        for n in names:
            f = fields_of(n)
            print("   ".join([f["ID"], f["Image"], f["Command"], f["RunningFor"], f["Status"],
                             f["Ports"], n]))


def cmd_inspect(args):
    import json
    options, names = parse("inspect", args)
    formats = values(options, "-f", "--format")
    status, documents = 0, []
    for name in names:
        if not exists(name):
            sys.stderr.write("Error: No such object: %s\n" % name)
            status = 1
            continue
        restart_if_died(name)
        fields = fields_of(name)
        if formats:
            print(render(render_mount_tests(formats[-1], name), fields))
        else:
            documents.append({"Id": container_id(name), "Name": fields["Name"],
                              "State": {"Status": fields["State"],
                                        "Running": fields["State"] == "running"},
                              "Config": {"Image": fields["Image"]}})
    if not formats:
        print(json.dumps(documents, indent=4))
    sys.exit(status)


def cmd_run(args):
    options, positional = parse("run", args, stop_at_positional=True)
    if not positional:
        fail('"docker run" requires at least 1 argument.', 125)
    image, command = positional[0], positional[1:]
    names = values(options, "--name")
    name = names[-1] if names else "sshtest_" + container_id(str(time.time()))[:8]
    if not NAME_RE.match(name):
        fail("docker: Error response from daemon: Invalid container name (%s)." % name, 125)
    if os.path.exists(container_dir(name)):
        fail('docker: Error response from daemon: Conflict. The container name "/%s" is already '
             'in use by container "%s". You have to remove (or rename) that container to be able '
             'to reuse that name.' % (name, container_id(name)), 125)
    if not NAME_RE.match(image.split(":")[0].replace("/", "_")):
        fail("docker: invalid reference format.", 125)
    folder = container_dir(name)
    for sub in FOLDERS + ["root", "ovl"]:
        os.makedirs(os.path.join(folder, sub))
    os.chmod(os.path.join(folder, "tmp"), 0o1777)
    write(os.path.join(folder, "image"), image.split(":")[0] + "\n")
    write(os.path.join(folder, "ports"), "\n".join(values(options, "-p", "--publish")) + "\n")
    write(os.path.join(folder, "env"), "\0".join(values(options, "-e", "--env")))
    write(os.path.join(folder, "cmd"), "\0".join(command))
    mounts = []
    for spec in values(options, "-v", "--volume"):
        pieces = spec.split(":")
        if len(pieces) < 2 or not pieces[1].startswith("/") or "\t" in spec or "\n" in spec \
                or ".." in pieces[1].split("/"):
            fail("docker: Error response from daemon: invalid volume specification: '%s'." % spec, 125)
        source = pieces[0]
        if source == "/lib/modules" and not os.path.isdir(source):
            # Every Linux server has its kernel's modules folder; a machine
            # that runs in a container may not. The container gets an empty
            # one of its own, so no test makes (and another removes) a folder
            # of the machine while containers of other tests bind it.
            source = os.path.join(folder, "lib-modules")
            os.makedirs(source, exist_ok=True)
        if source.startswith("/"):
            if not os.path.isdir(source):
                fail("docker: Error response from daemon: invalid mount config: bind source path "
                     "does not exist: %s." % source, 125)
        elif NAME_RE.match(source):
            source = os.path.join(VOLUMES, source)
            os.makedirs(source, exist_ok=True)
        else:
            fail("docker: Error response from daemon: invalid volume name: %s." % source, 125)
        mounts.append("%s\t%s" % (source, pieces[1]))
    write(os.path.join(folder, "volumes"), "".join(m + "\n" for m in mounts))
    write(os.path.join(folder, "restart"), (values(options, "--restart") or ["no"])[-1] + "\n")
    if not start_holder(name):
        sys.exit(125)
    start_command(name)
    print(container_id(name))


def cmd_start(args):
    _, names = parse("start", args)
    status = 0
    for name in names:
        if not exists(name):
            sys.stderr.write("Error: No such container: %s\n" % name)
            status = 1
            continue
        if not running(name):
            if not start_holder(name):
                status = 1
                continue
            start_command(name)
        print(name)
    sys.exit(status)


def cmd_stop(args, restart=False):
    _, names = parse("restart" if restart else "stop", args)
    status = 0
    for name in names:
        if not exists(name):
            sys.stderr.write("Error: No such container: %s\n" % name)
            status = 1
            continue
        stop_holder(name)
        if restart:
            if not start_holder(name):
                status = 1
                continue
            start_command(name)
        print(name)
    sys.exit(status)


def cmd_rm(args):
    import shutil
    options, names = parse("rm", args)
    status = 0
    for name in names:
        if not exists(name):
            sys.stderr.write("Error: No such container: %s\n" % name)
            status = 1
            continue
        if running(name) and not has(options, "-f", "--force"):
            sys.stderr.write("Error response from daemon: You cannot remove a running container "
                             "%s. Stop the container before attempting removal or force remove\n"
                             % container_id(name))
            status = 1
            continue
        stop_holder(name)
        # The container's mounts exist only in its own namespace, which died
        # with the holder: removing the folder touches nothing else.
        shutil.rmtree(container_dir(name), ignore_errors=True)
        print(name)
    sys.exit(status)


def restart_if_died(name):
    """What the engine does for a container run with --restart always or
    unless-stopped whose processes ended without a stop: it starts it again.
    On a loaded machine a namespace holder has been seen to end without a word
    long after its start; a stopped container stays stopped."""
    folder = container_dir(name)
    if running(name) or read(os.path.join(folder, "state")).strip() != "running":
        return
    if read(os.path.join(folder, "restart")).strip().split(":")[0] not in ("always", "unless-stopped"):
        return
    with open(os.path.join(folder, "log"), "a") as log:
        log.write("sshtest: the container's processes had ended; restarted by its restart policy\n")
    if start_holder(name):
        start_command(name)


def cmd_exec(args):
    import subprocess
    options, positional = parse("exec", args, stop_at_positional=True)
    if len(positional) < 2:
        fail('"docker exec" requires at least 2 arguments.')
    name, argv = positional[0], positional[1:]
    if not exists(name):
        no_such_container(name)
    restart_if_died(name)
    if not running(name):
        fail("Error response from daemon: Container %s is not running" % container_id(name))
    remember_exec_env(name)
    workdir = (values(options, "-w", "--workdir") or ["/"])[-1]
    command = enter_command(name, argv, container_env(name, values(options, "-e", "--env")), workdir)
    if has(options, "-d", "--detach"):
        logfile = open(os.path.join(container_dir(name), "log"), "ab")
        subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=logfile, stderr=logfile,
                         start_new_session=True)
        return
    stdin = None if has(options, "-i", "--interactive") else subprocess.DEVNULL
    sys.exit(subprocess.call(command, stdin=stdin))


def container_path(spec):
    """(name, path) of "NAME:path", or None for a host path."""
    match = re.match(r"^([A-Za-z0-9][A-Za-z0-9_.-]*):(.*)$", spec)
    if not match or spec.startswith("/") or spec.startswith("."):
        return None
    return match.group(1), match.group(2)


def cmd_cp(args):
    import subprocess
    _, positional = parse("cp", args)
    if len(positional) != 2:
        fail('"docker cp" requires exactly 2 arguments.')
    source, target = positional
    inside_source, inside_target = container_path(source), container_path(target)
    if bool(inside_source) == bool(inside_target):
        fail("Error: copying between containers is not supported" if inside_source else
             "Error: must specify at least one container source")
    name = (inside_source or inside_target)[0]
    if not exists(name):
        no_such_container(name)
    restart_if_died(name)
    if not running(name):
        fail("Error response from daemon: Container %s is not running" % container_id(name))
    # The container's root as this process can reach it.
    root = "/proc/%d/root%s" % (pid_of(name, "init"),
                                read(os.path.join(container_dir(name), "rootpath")).strip())
    if inside_source:
        source = root + "/" + inside_source[1].lstrip("/")
    else:
        target = root + "/" + inside_target[1].lstrip("/")
    if not os.path.exists(source):
        fail("Error: No such container:path: %s" % positional[0] if inside_source else
             "lstat %s: no such file or directory" % source)
    if not os.path.isdir(os.path.dirname(target.rstrip("/")) or "/"):
        fail("Error: No such container:path: %s" % positional[1] if inside_target else
             "no such directory")
    sys.exit(subprocess.call(["cp", "-R", "--preserve=mode,timestamps", "--", source, target]))


def cmd_build(args):
    import shutil
    options, positional = parse("build", args)
    if len(positional) != 1:
        fail('"docker build" requires exactly 1 argument.')
    tags = values(options, "-t", "--tag")
    files = values(options, "-f", "--file")
    dockerfile = files[-1] if files else os.path.join(positional[0], "Dockerfile")
    if not os.path.isfile(dockerfile):
        fail("unable to prepare context: unable to evaluate symlinks in Dockerfile path: lstat "
             "%s: no such file or directory" % dockerfile)
    image = tags[-1].split(":")[0] if tags else container_id(dockerfile)[:12]
    if not NAME_RE.match(image.replace("/", "_")):
        fail("invalid tag: %s" % image)
    os.makedirs(os.path.join(IMAGES, image), exist_ok=True)
    shutil.copyfile(dockerfile, os.path.join(IMAGES, image, "Dockerfile"))
    print("Successfully built %s" % container_id(image)[:12])
    print("Successfully tagged %s:latest" % image)


def cmd_volume(args):
    import shutil
    # "rm -f" is --force, while "ls -f" is --filter: the flag is taken off
    # before the options of ls are read.
    force = bool(args) and args[0] == "rm" and any(a in ("-f", "--force") for a in args[1:])
    if force:
        args = [a for a in args if a not in ("-f", "--force")]
    options, positional = parse("volume", args)
    sub = positional[0] if positional else ""
    os.makedirs(VOLUMES, exist_ok=True)
    if sub == "ls":
        accept = name_filter(options)
        names = sorted(v for v in os.listdir(VOLUMES) if accept(v))
        if not has(options, "-q", "--quiet"):
            print("DRIVER    VOLUME NAME")
            names = ["local     " + v for v in names]
        for v in names:
            print(v)
    elif sub == "rm":
        status = 0
        for v in positional[1:]:
            if NAME_RE.match(v) and os.path.isdir(os.path.join(VOLUMES, v)):
                shutil.rmtree(os.path.join(VOLUMES, v), ignore_errors=True)
                print(v)
            elif not force:
                sys.stderr.write("Error: No such volume: %s\n" % v)
                status = 1
        sys.exit(status)
    elif sub == "create" and len(positional) > 1 and NAME_RE.match(positional[1]):
        os.makedirs(os.path.join(VOLUMES, positional[1]), exist_ok=True)
        print(positional[1])


def cmd_network(args):
    import json
    options, positional = parse("network", args)
    sub = positional[0] if positional else ""
    known = [n for n in read(NETWORKS).split("\n") if n]
    if sub == "ls":
        accept = name_filter(options)
        print("NETWORK ID     NAME      DRIVER    SCOPE")
        for n in ["bridge", "host", "none"] + known:
            if accept(n):
                print("%s   %s    %s    local" % (container_id("net-" + n)[:12], n,
                                                  n if n in ("host", "null") else "bridge"))
    elif sub == "create" and len(positional) > 1:
        if positional[1] in known:
            fail("Error response from daemon: network with name %s already exists" % positional[1])
        write(NETWORKS, "\n".join(known + [positional[1]]) + "\n")
        print(container_id("net-" + positional[1]))
    elif sub == "connect" and len(positional) > 2:
        if not exists(positional[2]):
            no_such_container(positional[2])
    elif sub == "rm":
        write(NETWORKS, "".join(n + "\n" for n in known if n not in positional[1:]))
    elif sub == "inspect":
        status = 0
        for n in positional[1:]:
            if n in known or n in ("bridge", "host", "none"):
                print(json.dumps([{"Name": n, "Id": container_id("net-" + n)}], indent=4))
            else:
                sys.stderr.write("Error response from daemon: network %s not found\n" % n)
                status = 1
        sys.exit(status)


def main(argv):
    log_call(argv)
    # chroot, ip and mount live in sbin, which a user's PATH may lack.
    os.environ["PATH"] = DEFAULT_PATH + ":" + os.environ.get("PATH", "")
    dispatch(argv)


def dispatch(argv):
    import shutil
    # Global options before the command (docker --host …) are not supported.
    if not argv:
        print("Usage:  docker [OPTIONS] COMMAND")
        return
    command, args = argv[0], argv[1:]
    if command in ("--version", "-v"):
        print("Docker version 24.0.7, build sshtest")
    elif command == "version":
        print("Client:\n Version:           24.0.7\n\nServer:\n Engine:\n  Version:          24.0.7")
    elif command == "info":
        print("Client:\n Context:    default\n\nServer:\n Containers: %d" % len(all_containers()))
    elif command == "ps":
        cmd_ps(args)
    elif command == "inspect":
        cmd_inspect(args)
    elif command == "run":
        cmd_run(args)
    elif command == "start":
        cmd_start(args)
    elif command == "stop" or command == "kill":
        cmd_stop(args)
    elif command == "restart":
        cmd_stop(args, restart=True)
    elif command == "rm":
        cmd_rm(args)
    elif command == "exec":
        cmd_exec(args)
    elif command == "cp":
        cmd_cp(args)
    elif command == "build":
        cmd_build(args)
    elif command == "volume":
        cmd_volume(args)
    elif command == "network":
        cmd_network(args)
    elif command == "logs":
        _, names = parse("logs", args)
        if not names or not exists(names[0]):
            no_such_container(names[0] if names else "")
        sys.stdout.write(read(os.path.join(container_dir(names[0]), "log")))
    elif command == "container" and args:
        main_sub = {"ls": "ps", "rm": "rm", "stop": "stop", "start": "start", "inspect": "inspect"}
        if args[0] in main_sub:
            dispatch([main_sub[args[0]]] + args[1:])
    elif command == "images" or command == "image":
        options, _ = parse("images", args)
        formats = values(options, "--format")
        images = sorted(os.listdir(IMAGES)) if os.path.isdir(IMAGES) else []
        if formats and formats[-1] != "table":
            for image in images:
                print(render(formats[-1], {"Repository": image, "Tag": "latest",
                                           "ID": container_id(image)[:12]}))
            return
        print("REPOSITORY   TAG       IMAGE ID       CREATED   SIZE")
        for image in images:
            print("%s   latest    %s   1 minute ago   1MB" % (image, container_id(image)[:12]))
    elif command == "rmi":
        _, names = parse("rmi", args)
        for image in names:
            # Every image here is tagged "latest" only.
            if image.endswith(":latest"):
                image = image[:-len(":latest")]
            if NAME_RE.match(image) and os.path.isdir(os.path.join(IMAGES, image)):
                shutil.rmtree(os.path.join(IMAGES, image), ignore_errors=True)
                print("Untagged: %s:latest" % image)
            else:
                sys.stderr.write("Error: No such image: %s\n" % image)
    # Everything else (pull, system, login, …) is recorded and succeeds quietly.


if __name__ == "__main__":
    main(sys.argv[1:])
