#!/bin/sh
# Runs a command on a display and a session bus of its own. The bus starts no service by itself, so a test
# decides whether there is a notification daemon.
set -eu

config=$(mktemp)
trap 'rm -f "$config"' EXIT
cat >"$config" <<'END'
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
END
env -u WAYLAND_DISPLAY MORQI_TEST_DESKTOP=1 \
    xvfb-run --auto-servernum dbus-run-session --config-file="$config" -- "$@"
