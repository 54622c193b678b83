#!/usr/bin/env bash
# Levelled art from one template: a family file names a template SVG, the resource path pattern of
# its members and one row of parameters per level; every {{name}} in the template is replaced by
# that row's value.
#
#   svg_family.sh list FAMILY                       resource paths of the members, one a line
#   svg_family.sh template FAMILY                   the template's path under assets/templates
#   svg_family.sh write FAMILY TEMPLATE_DIR OUT_DIR writes OUT_DIR/<resource path>.svg
#
# Family file: lines starting with '#' and blank lines are skipped.
#   template Items/Bottle.svg
#   output   Items/Bottle/Bottle_%02d
#   params   level glass label
#   1 #5fa8d3 I
#   2 #7bd35f II
# A family may take its params and rows from another family file beside it, with every level
# moved by SHIFT; rows that land below level 1 are dropped:
#   rows     PlayerHead.family -1
set -euo pipefail

die() { echo "svg_family: $*" >&2; exit 2; }

template="" output="" params=() rows=()
read_family() {
    local line key rest
    while IFS= read -r line || [ -n "$line" ]; do
        [[ "$line" =~ ^[[:space:]]*(#|$) ]] && continue
        read -r key rest <<< "$line"
        case "$key" in
            template) template="$rest" ;;
            output) output="$rest" ;;
            params) read -ra params <<< "$rest" ;;
            rows) borrow_rows "$(dirname "$1")" $rest ;;
            *) rows+=("$line") ;;
        esac
    done < "$1"
    [ -n "$template" ] && [ -n "$output" ] && [ ${#params[@]} -gt 0 ] ||
        die "$1: needs template, output and params lines"
    [ "${params[0]}" = level ] || die "$1: the first parameter must be level"
}

borrow_rows() {
    local dir="$1" source="$2" shift="${3:-0}" line key rest level
    [ -f "$dir/$source" ] || die "rows: no family $dir/$source"
    while IFS= read -r line || [ -n "$line" ]; do
        [[ "$line" =~ ^[[:space:]]*(#|$) ]] && continue
        read -r key rest <<< "$line"
        case "$key" in
            template | output | rows) ;;
            params) [ ${#params[@]} -gt 0 ] || read -ra params <<< "$rest" ;;
            *)
                level=$((10#$key + shift))
                [ "$level" -ge 1 ] && rows+=("$level $rest") ;;
        esac
    done < "$dir/$source"
}

member_path() { printf "$output" "$((10#$1))"; }

write_member() {
    local text="$1" row="$2" out="$3" values i
    read -ra values <<< "$row"
    [ ${#values[@]} -eq ${#params[@]} ] || die "row '$row' has ${#values[@]} values, not ${#params[@]}"
    for i in "${!params[@]}"; do text="${text//"{{${params[$i]}}}"/"${values[$i]}"}"; done
    mkdir -p "$(dirname "$out")"
    printf '%s' "$text" > "$out"
}

[ $# -ge 2 ] || die "usage: svg_family.sh list|template|write FAMILY [TEMPLATE_DIR OUT_DIR]"
verb="$1" family="$2"
read_family "$family"
case "$verb" in
    list) for row in "${rows[@]}"; do member_path "${row%%[[:space:]]*}"; echo; done ;;
    template) echo "$template" ;;
    write)
        [ $# -eq 4 ] || die "write needs TEMPLATE_DIR and OUT_DIR"
        text="$(cat "$3/$template")"
        for row in "${rows[@]}"; do
            write_member "$text" "$row" "$4/$(member_path "${row%%[[:space:]]*}").svg"
        done ;;
    *) die "unknown verb $verb" ;;
esac
