# The messaging-service proxies use conntrack for their diagnostics; the installer only logs this output.
if command -v conntrack >/dev/null 2>&1; then echo "conntrack already installed"; exit 0; fi;\
if which apt-get >/dev/null 2>&1; then pm=apt-get; pkg=conntrack; check_pkgs="-yq update"; silent_inst="-yq install --install-recommends"; dist="debian";\
elif which dnf >/dev/null 2>&1; then pm=dnf; pkg=conntrack-tools; check_pkgs="-yq check-update"; silent_inst="-yq install"; dist="fedora";\
elif which yum >/dev/null 2>&1; then pm=yum; pkg=conntrack-tools; check_pkgs="-y -q check-update"; silent_inst="-y -q install"; dist="centos";\
elif which zypper >/dev/null 2>&1; then pm=zypper; pkg=conntrack-tools; check_pkgs="-nq refresh"; silent_inst="-nq install"; dist="opensuse";\
elif which pacman >/dev/null 2>&1; then pm=pacman; pkg=conntrack-tools; check_pkgs="-Sup"; silent_inst="-S --noconfirm --noprogressbar --quiet"; dist="archlinux";\
else echo "Packet manager not found"; exit 0; fi;\
if [ "$dist" = "debian" ]; then export DEBIAN_FRONTEND=noninteractive; fi;\
sudo $pm $check_pkgs;\
sudo $pm $silent_inst $pkg;\
if command -v conntrack >/dev/null 2>&1; then echo "conntrack installed"; else echo "conntrack install failed"; fi
