# The key files live in the data volume and outlive the container. Issued
# profiles depend on them, so each is made only when it is really missing.
cd /opt/corvane/xray || exit 1

# Present means: exists and holds something other than white space.
key_present() {
    [ -f "$1" ] && grep -q '[^[:space:]]' "$1"
}

# The text after the first "<label>" match of an x25519 output, blanks removed.
key_after() {
    printf '%s\n' "$2" | grep -m 1 -E "$1" | sed -E "s/.*$1//" | tr -d '[:space:]'
}

public_from() {
    local found
    found=$(key_after '\(PublicKey\):' "$1")
    if [ -z "$found" ]; then found=$(key_after '[Pp]ublic[ ]*[Kk]ey:' "$1"); fi
    printf '%s' "$found"
}

if ! key_present xray_uuid.key; then
    uuid=$(xray uuid)
    if [ -n "$uuid" ]; then printf '%s\n' "$uuid" > xray_uuid.key; fi
fi

if ! key_present xray_short_id.key; then
    short_id=$(openssl rand -hex 8)
    if [ -n "$short_id" ]; then printf '%s\n' "$short_id" > xray_short_id.key; fi
fi

# A lost public key is derived again: rotating the pair would revoke every profile.
if key_present xray_private.key && ! key_present xray_public.key; then
    private_key=$(tr -d '[:space:]' < xray_private.key)
    public_key=$(public_from "$(xray x25519 -i "$private_key")")
    if [ -n "$public_key" ]; then printf '%s\n' "$public_key" > xray_public.key; fi
fi

if ! key_present xray_private.key || ! key_present xray_public.key; then
    pair=$(xray x25519)
    private_key=$(key_after '[Pp]rivate[ ]*[Kk]ey:' "$pair")
    public_key=$(public_from "$pair")
    if [ -n "$private_key" ] && [ -n "$public_key" ]; then
        printf '%s\n' "$private_key" > xray_private.key.tmp
        printf '%s\n' "$public_key" > xray_public.key.tmp
        mv -f xray_private.key.tmp xray_private.key
        mv -f xray_public.key.tmp xray_public.key
    else
        rm -f xray_private.key.tmp xray_public.key.tmp
        echo "corvane_xray_keygen=failed"
    fi
fi
