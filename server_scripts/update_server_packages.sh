# Updates every package; the installer counts the update as done only on "Packages update finished".
if command -v apt-get >/dev/null 2>&1; then pm=apt-get; env_vars="DEBIAN_FRONTEND=noninteractive NEEDRESTART_MODE=l"; index_update="-yq update"; upgrade="-yq -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold dist-upgrade"; dist="debian";\
elif command -v dnf >/dev/null 2>&1; then pm=dnf; env_vars=""; index_update="-yq makecache"; upgrade="-yq upgrade"; dist="fedora";\
elif command -v yum >/dev/null 2>&1; then pm=yum; env_vars=""; index_update="-y -q makecache"; upgrade="-y -q update"; dist="centos";\
elif command -v zypper >/dev/null 2>&1; then pm=zypper; env_vars=""; index_update="-nq refresh"; upgrade="-nq update -l"; dist="suse";\
elif command -v pacman >/dev/null 2>&1; then pm=pacman; env_vars=""; index_update=""; upgrade="-Syu --noconfirm --noprogressbar --quiet"; dist="archlinux";\
else echo "Packet manager not found"; echo "Packages update failed"; exit 1; fi;\
echo "Dist: $dist, Packet manager: $pm";\
case "$LANG" in en_US.UTF-8 | C.UTF-8 | C) ;; *) export LC_ALL=C ;; esac;\
status=0;\
if [ -n "$index_update" ]; then \
  sudo -n env $env_vars $pm $index_update; status=$?;\
  echo "Package index update exit code: $status";\
fi;\
if [ "$status" -eq 0 ]; then \
  sudo -n env $env_vars $pm $upgrade; status=$?;\
  if [ "$dist" = "suse" ] && [ "$status" -eq 103 ]; then sudo -n env $env_vars $pm $upgrade; status=$?; fi;\
  if [ "$dist" = "suse" ] && [ "$status" -eq 102 ]; then status=0; fi;\
  echo "Package upgrade exit code: $status";\
fi;\
if [ "$status" -eq 0 ]; then echo "Packages update finished"; else echo "Packages update failed"; fi
