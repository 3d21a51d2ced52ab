# Shows what sudo says to this user; the installer reads the groups line and sudo's own messages.
if command -v apt-get >/dev/null 2>&1; then probe="apt-get --version";\
elif command -v dnf >/dev/null 2>&1; then probe="dnf --version";\
elif command -v yum >/dev/null 2>&1; then probe="yum --version";\
elif command -v zypper >/dev/null 2>&1; then probe="zypper --version";\
elif command -v pacman >/dev/null 2>&1; then probe="pacman --version";\
else probe="uname -a"; fi;\
user=$(whoami 2>/dev/null); [ -n "$user" ] || user=${HOME##*/};\
case "$LANG" in en_US.UTF-8 | C.UTF-8 | C) ;; *) export LC_ALL=C ;; esac;\
sudo -K;\
cd "$HOME";\
if [ "$user" = "root" ] || groups "$user" | grep -Ew 'sudo|wheel'; then \
  sudo -nu "$user" $probe >/dev/null;\
  sudo -n $probe >/dev/null;\
fi
