# Prints the ids of the processes holding the package manager's lock, or the content of its pid file.
if command -v apt-get >/dev/null 2>&1; then lock_cmd="fuser"; lock_files="/var/lib/dpkg/lock-frontend";\
elif command -v dnf >/dev/null 2>&1; then lock_cmd="fuser"; lock_files="/var/cache/dnf/* /var/run/dnf/* /var/lib/dnf/* /var/lib/rpm/*";\
elif command -v yum >/dev/null 2>&1; then lock_cmd="cat"; lock_files="/var/run/yum.pid";\
elif command -v zypper >/dev/null 2>&1; then lock_cmd="cat"; lock_files="/var/run/zypp.pid";\
elif command -v pacman >/dev/null 2>&1; then lock_cmd="fuser"; lock_files="/var/lib/pacman/db.lck";\
else echo "Packet manager not found"; echo "Internal error"; exit 1; fi;\
if command -v "$lock_cmd" >/dev/null 2>&1; then sudo -n "$lock_cmd" $lock_files 2>/dev/null; else echo "$lock_cmd not installed"; fi
