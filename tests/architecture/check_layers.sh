#!/usr/bin/env bash
# Holds the source tree to its layers. The layers are top-level folders, given lowest first; a
# file may depend on its own layer and those before it, never on one after it.
#
#   check_layers.sh [--compiler CXX] [--build DIR [--ninja NINJA]] ROOT LAYER...
#
# Every source file must lie in a layer, or beside them in tests/, bench/ or fuzz/ (which may
# use any layer). Includes are read as the compiler resolves them, so no spelling escapes: the
# preprocessor lists each file's headers (headers too, and files no target builds yet), and
# with --build the dependencies the build itself recorded for every object are checked as well.
# Each file opens only its own layer's namespace, vexio::inline LAYER, and namespaces inside it.
set -euo pipefail

compiler=c++
build=""
ninja=ninja
while [[ $1 == --* ]]; do
    case $1 in
        --compiler) compiler=$2 ;;
        --build) build=$(realpath "$2") ;;
        --ninja) ninja=$2 ;;
        *) echo "unknown option $1" >&2 && exit 2 ;;
    esac
    shift 2
done
root=$(realpath "$1")
shift
layers=("$@")
readonly BESIDE="tests bench fuzz"
cd "$root"

status=0
is_layer() { [[ " ${layers[*]} " == *" $1 "* ]]; }

# The sources, leaving out any build tree inside the sources.
mapfile -t sources < <(find . -mindepth 1 \( -name .git -o -type d \
    -exec test -e '{}/CMakeCache.txt' \; \) -prune -o -type f \( -name '*.h' -o -name '*.hpp' \
    -o -name '*.cpp' -o -name '*.cc' -o -name '*.cxx' -o -name '*.inc' \) -printf '%P\n' | sort)

layer_files=()
declare -A unlisted=()
for file in "${sources[@]}"; do
    top=${file%%/*}
    if [[ $top == "$file" ]] || { ! is_layer "$top" && [[ " $BESIDE " != *" $top "* ]]; }; then
        unlisted[$top]=1
    elif is_layer "$top"; then
        layer_files+=("$file")
    fi
done
for top in "${!unlisted[@]}"; do
    echo "$top holds sources but is not a layer: add it to the layers or move its files"
    status=1
done

# "FILE<TAB>HEADER" for each header the files NAME... reach, read as one translation unit, as
# the preprocessor resolves them; FILE is NAME.
preprocessed() {
    local name=$1
    shift
    # Without the system's headers the preprocessor reads only the tree's own files, and takes
    # a header it cannot find as one to be generated instead of stopping.
    printf '#include "%s"\n' "$@" |
        "$compiler" -std=c++20 -MM -MG -nostdinc -nostdinc++ -I . -x c++ -MT "$name" - |
        sed -e ':a' -e '/\\$/{N;s/\\\n//;ba' -e '}' |
        awk '{ sub(/:$/, "", $1); for (i = 2; i <= NF; i++) print $1 "\t" $i }'
}

# The same from the build's own record: the object's source is its first dependency.
build_dependencies() {
    if [[ -f $build/build.ninja ]]; then
        "$ninja" -C "$build" -t deps
    else
        find "$build" -name '*.d' -exec cat {} + |
            sed -e ':a' -e '/\\$/{N;s/\\\n//;ba' -e '}' |
            awk '{ print "x: #deps"; for (i = 2; i <= NF; i++) print "    " $i; print "" }'
    fi | awk -v build="$build" -v root="$root/" '
        function whole(p) { return p ~ /^\// ? p : build "/" p }
        /^[^ \t]/ { source = ""; next }
        /^[ \t]+[^ \t]/ {
            sub(/^[ \t]+/, "")
            if (source == "") source = whole($0)
            else if (!($0 ~ /^\// && index($0, root) != 1)) print source "\t" whole($0)
        }'
}

# Each path relative to the root, with "..", "." and symbolic links as they lie on disk.
normalized() {
    local pairs
    pairs=$(grep $'\t' || true)
    [[ -n $pairs ]] || return 0
    paste <(cut -f1 <<<"$pairs" | xargs -d '\n' realpath -m --relative-to=. --) \
          <(cut -f2 <<<"$pairs" | xargs -d '\n' realpath -m --relative-to=. --)
}

# One line for each dependency that runs up the order or into the checks beside the layers.
upward() {
    normalized | sort -u | awk -F '\t' -v layers="${layers[*]}" -v beside="$BESIDE" \
        -v build="$(realpath -m --relative-to=. "${build:-/nonexistent}")" '
        BEGIN {
            n = split(layers, names, " ")
            for (i = 1; i <= n; i++) rank[names[i]] = i
            split(beside, b, " ")
            for (i in b) aside[b[i]] = 1
        }
        function top(p) { return substr(p, 1, index(p "/", "/") - 1) }
        $2 == build || index($2, build "/") == 1 { next }
        {
            from = top($1); to = top($2)
            if (!(from in rank)) next
            if (to in rank && rank[to] > rank[from])
                print $1 " includes " $2 ", from the layer " to " above " from
            else if (to in aside)
                print $1 " includes " $2 ", which checks the layers and is none of them"
        }'
}

# Each layer is read whole first, which is fast; a layer that reaches above itself is read
# again file by file, to name the files.
recorded=""
if [[ -n $build ]]; then recorded=$(build_dependencies); fi
found=$(for layer in "${layers[@]}"; do
    mapfile -t files < <(printf '%s\n' "${layer_files[@]}" | grep "^$layer/" || true)
    if ((${#files[@]})); then preprocessed "$layer/*" "${files[@]}"; fi
done | cat - <(printf '%s\n' "$recorded") | upward)
if [[ -n $found ]]; then
    status=1
    named=$(for layer in $(sed -n 's#^\([^/]*\)/\* includes .*#\1#p' <<<"$found" | sort -u); do
        for file in "${layer_files[@]}"; do
            if [[ $file == "$layer"/* ]]; then preprocessed "$file" "$file"; fi
        done
    done | cat - <(printf '%s\n' "$recorded") | upward)
    # Only a macro one file defines for another could hide from the second reading.
    if [[ -z $named ]]; then named=$found; fi
    echo "$named"
fi

# Namespaces, read past comments, strings and preprocessor lines. A file may open a lower
# layer's namespace only to declare its classes ahead.
if ((${#layer_files[@]})); then
    awk -v layers="${layers[*]}" '
        BEGIN {
            n = split(layers, names, " ")
            for (i = 1; i <= n; i++) rank[names[i]] = i
        }
        FNR == 1 {
            layer = substr(FILENAME, 1, index(FILENAME, "/") - 1)
            own = "vexio::inline " layer
            depth = 0; inside_own = 0; in_comment = 0; naming = 0; last = ""; ahead = 0
        }
        {
            line = $0
            if (in_comment) {
                if (!sub(/^([^*]|\*+[^*\/])*\*+\//, "", line)) next
                in_comment = 0
            }
            if (line ~ /^[ \t]*#/) next
            gsub(/\\./, "", line)
            gsub(/"[^"]*"/, "\"\"", line)
            gsub(/'"'"'[^'"'"']*'"'"'/, "0", line)
            gsub(/\/\*([^*]|\*+[^*\/])*\*+\//, " ", line)
            sub(/\/\/.*/, "", line)
            if (sub(/\/\*.*/, "", line)) in_comment = 1
            gsub(/[{};=]/, " & ", line)
            n = split(line, t, /[ \t]+/)
            for (i = 1; i <= n; i++) token(t[i])
        }
        function token(w) {
            if (w == "") return
            if (naming) {
                if (w == "{") { open_namespace(name); naming = 0; return }
                if (w == ";" || w == "=") { naming = 0; return }
                name = name (name == "" ? "" : " ") w
                return
            }
            if (ahead && depth == ahead) ahead_token(w)
            if (w == "namespace" && last != "using") { naming = 1; name = ""; return }
            if (w == "{") owns[++depth] = 0
            if (w == "}" && depth > 0) inside_own -= owns[depth--]
            last = w
        }
        # Anonymous namespaces and those inside the own one are the file'"'"'s own business.
        function open_namespace(ns,    other) {
            gsub(/ *:: */, "::", ns)
            owns[++depth] = 0
            if (ns == "" || inside_own) return
            if (ns == own || index(ns, own "::") == 1) {
                owns[depth] = 1
                inside_own++
                return
            }
            other = ns
            if (sub(/^vexio::inline /, "", other) && (other in rank) && rank[other] < rank[layer]) {
                ahead = depth; statement = ""; opened = ns; opened_at = FNR
                return
            }
            fail(FNR, ns)
        }
        # Inside a lower layer'"'"'s namespace: nothing but "class Name;" or "struct Name;".
        function ahead_token(w) {
            if (w == ";") {
                if (statement !~ /^ (class|struct) [A-Za-z_][A-Za-z_0-9]*$/) ahead_fails()
                statement = ""
            } else if (w == "}") {
                if (statement != "") ahead_fails()
                ahead = 0
            } else if (w == "{" || w == "namespace") {
                ahead_fails()
            } else {
                statement = statement " " w
            }
        }
        function ahead_fails() {
            if (ahead) fail(opened_at, opened ", and more than declares its classes")
            ahead = 0
        }
        function fail(at, what) {
            print FILENAME ":" at ": opens namespace " what ", not its own " own
            failed = 1
        }
        END { exit failed }' "${layer_files[@]}" || status=1
fi

exit "$status"
