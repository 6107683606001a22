# The desktops of tools/wine.

idle_seconds=300
wineserver=/usr/lib/wine/wineserver64

choose_desktop() {
    target=$1
    bin=$root/build/$target/bin
    local name=0
    if [[ ${CTEST_RESOURCE_GROUP_0_DESKTOPS:-} =~ id:([0-9a-z]+) ]]; then
        name=${BASH_REMATCH[1]}
    elif [ -n "${DISPLAY:-}" ]; then
        name=display${DISPLAY//[^0-9A-Za-z]/_}
    fi
    desktop=$root/build/$target/desktops/$name

    export WINEPREFIX=$desktop/prefix WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=" WINEDEBUG=${WINEDEBUG:--all}
    export LC_ALL=C.UTF-8
    if [ "$target" = x64 ]; then
        export WINEARCH=win64
        loader=(/usr/lib/wine/wine64)
    elif kernel_runs_32bit; then
        export WINEARCH=win32
        loader=(/usr/lib/wine/wine)
    else
        export WINEARCH=win32
        loader=("$cache/emulated/lib/wine/wine-preloader" "$cache/emulated/lib/wine/wine")
    fi
    [ -x "${loader[0]}" ] || die "the $target Wine is not set up: run tools/setup"
}

# Programs must not inherit the locks: one that outlives its starter would hold them for good.
run_wine() { "${loader[@]}" "$@" 7>&- 8>&- 9>&-; }

windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# Making a prefix is slow, so it is done once a user and Wine version, and desktops start from a copy.
make_prefix() {
    local template
    template=$cache/prefix-$target-$(stat -c %Y "$wineserver")
    (
        flock 9
        [ -d "$template" ] && exit
        rm -rf "$template.new"
        export WINEPREFIX=$template.new
        run_wine wineboot --init
        # A crash ends the program instead of waiting in a dialog.
        run_wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
        "$wineserver" -w
        # The user's folders are links into the real home folder.
        find "$WINEPREFIX/drive_c/users" -type l -delete -exec mkdir {} \;
        mv "$template.new" "$template"
    ) 9>"$template.lock"

    rm -rf "$WINEPREFIX.new"
    cp -al "$template" "$WINEPREFIX.new" 2>/dev/null || { rm -rf "$WINEPREFIX.new" && cp -a "$template" "$WINEPREFIX.new"; }
    # The libraries may stay shared with the template; what Wine writes to may not.
    cp -p --remove-destination "$template"/*.reg "$WINEPREFIX.new/"
    cp -p --remove-destination "$template"/drive_c/windows/*.ini "$WINEPREFIX.new/drive_c/windows/"
    # Debian's Wine does not find its own fonts, among them that of dialogs and that of the caption buttons.
    ln -s /usr/share/wine/fonts/{marlett.ttf,tahoma.ttf,tahomabd.ttf,sserife.fon,vgasys.fon} \
        "$WINEPREFIX.new/drive_c/windows/Fonts/"
    if $private_display; then
        # Xvfb has no window manager, so Wine draws the frames and moves the focus itself.
        printf '\n[Software\\\\Wine\\\\X11 Driver]\n"Decorated"="N"\n"Managed"="N"\n' >>"$WINEPREFIX.new/user.reg"
    fi
    mv "$WINEPREFIX.new" "$WINEPREFIX"
}

start_display() {
    rm -f "$desktop/display.new"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 3>"$desktop/display.new" 7>&- &
    display_process=$!
    until [ -s "$desktop/display.new" ]; do
        kill -0 $display_process || die "Xvfb did not start"
        sleep 0.05
    done
    export DISPLAY=:$(<"$desktop/display.new")
}

close_desktop() {
    rm -f "$desktop/display"
    "$wineserver" -k || true
    "$wineserver" -w
    [ -z "$display_process" ] || kill "$display_process"
}

# The background process that owns a desktop. It holds the lock "kept"; every program that runs shares "busy".
keep_desktop() {
    exec 7>"$desktop/kept" 8>"$desktop/busy"
    # Its log is all that a test that cannot enter the desktop points to. The keeper is a process of its own.
    set -E
    trap 'say "tools/wine: the desktop stopped at \"$BASH_COMMAND\", which failed with $?"' ERR
    flock 7
    private_display=false display_process=
    trap close_desktop EXIT
    if [ -z "${DISPLAY:-}" ]; then
        private_display=true
        start_display
    fi
    [ -d "$WINEPREFIX" ] || make_prefix
    "$wineserver" -p 7>&- 8>&-
    run_wine "$root/build/$target/hold_desktop.exe" &
    run_wine cmd /c exit
    touch "$desktop/used"
    echo "$DISPLAY" >"$desktop/display.new"
    mv "$desktop/display.new" "$desktop/display"

    while [ -f "$desktop/display" ]; do
        sleep 1
        (($(date +%s) - $(stat -c %Y "$desktop/used") > idle_seconds)) && flock -n 8 && break
    done
}

is_kept() { ! flock -n "$1/kept" true; }

enter_desktop() {
    [ -f "$root/build/$target/hold_desktop.exe" ] || "$root/tools/build" "$target" hold_desktop >&2
    mkdir -p "$desktop"
    exec 8>"$desktop/busy" 9>"$desktop/start"
    flock -s 8
    flock 9
    if ! is_kept "$desktop" || [ ! -f "$desktop/display" ]; then
        rm -f "$desktop/display"
        setsid -w "$root/tools/wine" "$target" --keep-desktop </dev/null >"$desktop/log" 2>&1 8>&- 9>&- &
        local keeper=$!
        until [ -f "$desktop/display" ]; do
            kill -0 $keeper 2>/dev/null || die "the $target Wine did not start: see $desktop/log"
            sleep 0.1
        done
        disown
    fi
    flock -u 9
    export DISPLAY=$(<"$desktop/display")
}

# A desktop that a program still uses, perhaps one of another run of the tests in this checkout, closes when it ends:
# closed under it, a test would fail at once, saying little more than that Wine did not start it.
stop_desktops() {
    local folder
    for folder in "$root/build/$target"/desktops/*/; do
        [ -d "$folder" ] || continue
        # shellcheck disable=SC2016
        flock "$folder/busy" bash -c 'rm -f "$1/display" && { [ ! -f "$1/kept" ] || flock "$1/kept" true; }' - "$folder"
    done
}

# What an installer does: the install paths, the default configuration with the sample data, and the registration of
# every COM server that has changed.
install_product() {
    local key='HKLM\Software\Halvern\Common\ORV' data=$WINEPREFIX/drive_c/ProgramData/Halvern/ORV server
    flock 9
    if [ ! -f "$WINEPREFIX/installed" ]; then
        run_wine reg add "$key" /v binDir /d "$(windows_path "$bin")" /f >/dev/null &&
            run_wine reg add "${key%ORV}Seekwell" /v binDir /d "$(windows_path "$bin")" /f >/dev/null ||
            die "the install paths could not be written to the registry of $desktop"
        touch "$WINEPREFIX/installed"
    fi
    if [ ! -d "$data" ]; then
        mkdir -p "${data%/*}"
        cp -r "$root/examples/data" "$data"
    fi
    # Without the value every test of the configuration fails in a few milliseconds, and says only that it threw. A test
    # program that ends before its private configuration is undone leaves the value naming a folder of its own, most
    # often gone, and every later program on the desktop reads another configuration than the installed one; so it is
    # set again whenever it differs. The live registry is asked: the saved one lags behind it.
    local plugins='C:\ProgramData\Halvern\ORV' current
    current=$(run_wine reg query "$key" /v pluginDirEx 2>/dev/null | tr -d '\r' |
        sed -n 's/^ *pluginDirEx  *REG_SZ  *//p') || true
    if [ "${current%\\}" != "$plugins" ]; then
        [ -z "$current" ] && [ ! -f "$WINEPREFIX/configured" ] ||
            say "tools/wine: pluginDirEx of $desktop was \"$current\"; it is set again"
        run_wine reg add "$key" /v pluginDirEx /d "$plugins" /f >/dev/null ||
            die "pluginDirEx could not be written to the registry of $desktop"
        touch "$WINEPREFIX/configured"
    fi
    for server in "$bin"/*.ocx "$bin"/orvcore.dll; do
        local stamp=$WINEPREFIX/${server##*/}.registered
        [ "$server" -nt "$stamp" ] || continue
        run_wine regsvr32 /s "$(windows_path "$server")" || say "warning: ${server##*/} could not be registered"
        touch -r "$server" "$stamp"
    done
    flock -u 9
}
