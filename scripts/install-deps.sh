#!/usr/bin/env bash
# Installs every Debian 12 package that the build, the tests and the real test
# peers need. Idempotent: asks dpkg first and touches apt only for what is missing.
set -euo pipefail

packages=(
    # toolchain
    build-essential cmake ninja-build pkg-config git
    # Qt 6
    qt6-base-dev qt6-base-private-dev qt6-declarative-dev qt6-remoteobjects-dev
    qt6-httpserver-dev qt6-websockets-dev qt6-5compat-dev qt6-tools-dev qt6-l10n-tools
    qt6-tools-dev-tools libqt6opengl6-dev libgl-dev
    # the build bakes the window's effect shaders with qsb
    qt6-shadertools-dev
    # other libraries
    libssh-dev libssl-dev zlib1g-dev qtkeychain-qt6-dev libqrcodegencpp-dev
    libcurl4-openssl-dev libbenchmark-dev
    # real peers and tools used by the tests
    openssl coreutils procps iproute2 clang-format
    wireguard-tools
    # Python's ipaddress module answers the address-range tests
    python3
    v2ray curl
    # the OpenVPN client run through the fake privileged service, and its loopback peer
    openvpn
    # loopback peers of the pre-connection payload tests, and a DNS parser for their template
    socat python3-dnspython
    # the fake API gateway opens the request envelope with Debian's Python crypto
    python3-cryptography
    # local proxy and split-tunnelling tests: held ports, a private resolver, the API load figure
    dnsmasq-base wrk
    # the loopback SSH test server, its binary-read tools and the sudo check
    openssh-server openssh-client xxd sudo util-linux
    # killall inside the test server's fake containers; fuser for the package-lock check
    psmisc
    # the server scripts' tests: sh lint with two shells and shellcheck, the firewall
    # script against the real iptables in a network namespace, the OpenVPN PKI and
    # a userspace WireGuard interface for the generated server configuration
    busybox shellcheck iptables easy-rsa wireguard-go
    # certificate lifetimes: the OpenVPN server and client run years ahead; the
    # connection tests step the wall clock back under the connection's limits
    faketime libfaketime
    # the NSS database commands of the IKEv2 issuance, run in a fake IPsec container
    libnss3-tools
    # the HTTP baseline of the control-API benchmark
    nginx-light
    # the gateway transport library reads JSON with nlohmann-json (header-only);
    # tinyproxy is the HTTP proxy its environment-proxy tests go through
    nlohmann-json3-dev tinyproxy
    # a faster linker for the many test executables
    mold
    # the QR tests render our SVG codes and read them back with a real decoder
    zbar-tools librsvg2-bin
    # the Shadowsocks server our ss:// and ssd:// links are run against
    shadowsocks-libev
    # the share-link fuzz targets: clang with libFuzzer
    clang libclang-rt-14-dev
    # the local program that mounts a server's SFTP container as a folder (fuse3),
    # and its real mount on the loopback test server
    sshfs
    # the program's window: QML modules it imports, SVG images, the offscreen and
    # virtual displays of its tests, and the fonts of its text styles (Inter for
    # Latin and Cyrillic; Noto's Arabic-script, Devanagari, Myanmar, Thai and
    # CJK fonts for the other interface languages, so that each word is drawn
    # in one font)
    qt6-svg-dev libqt6svg6 qt6-declarative-dev-tools
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-dialogs
    qml6-module-qtquick-layouts qml6-module-qtquick-templates qml6-module-qtquick-window
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtcore qml6-module-qt-labs-platform
    qml6-module-qt-labs-settings qml6-module-qtquick-shapes qml6-module-qttest
    xvfb libgl1-mesa-dri fonts-inter fonts-noto-core fonts-noto-cjk
    # the shell's log archive is read back by unzip; autostart entries by desktop-file-validate
    unzip desktop-file-utils
    # the window's file dialog: without a platform theme QtQuick.Dialogs uses its
    # QML implementation, which lists folders with this module
    qml6-module-qt-labs-folderlistmodel
    # GLib's desktop-entry reader (gio launch) runs the autostart entry in its test
    libglib2.0-bin
    # the real-use suite types into the window on Xvfb and takes its screenshots
    xdotool imagemagick
    # the country flags of the location lists (public-domain SVGs, copied in at build time)
    iso-flags-svg
    # the real-use suite reads the window's pixels from the X server to time the busy overlay
    libxcb1-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

# Debian's v2ray enables a system service whose stock configuration is a proxy
# open on every address; the tests only need the program, so a v2ray installed
# here does not stay running as a service.
if [[ " ${missing[*]} " == *" v2ray "* ]] && [ -d /run/systemd/system ]; then
    $sudo systemctl disable --now v2ray.service || true
fi
# The same for shadowsocks-libev, whose stock service is a server with a
# default password; the tests start their own ss-server on loopback.
if [[ " ${missing[*]} " == *" shadowsocks-libev "* ]] && [ -d /run/systemd/system ]; then
    $sudo systemctl disable --now shadowsocks-libev.service || true
fi
# The same for tinyproxy: the tests start their own on loopback.
if [[ " ${missing[*]} " == *" tinyproxy "* ]] && [ -d /run/systemd/system ]; then
    $sudo systemctl disable --now tinyproxy.service || true
fi
# The same for the SSH server and nginx: the tests start their own on loopback.
for svc in ssh nginx; do
    pkg=$([ "$svc" = ssh ] && echo openssh-server || echo nginx-light)
    if [[ " ${missing[*]} " == *" $pkg "* ]] && [ -d /run/systemd/system ]; then
        $sudo systemctl disable --now "$svc.service" || true
    fi
done
