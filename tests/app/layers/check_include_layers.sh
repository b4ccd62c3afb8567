#!/bin/sh
# Checks that every include of the program points to a folder its own folder
# may use: app/core includes nothing of the window side; in app/ui the pure
# chart drawing and the shared widgets are at the bottom, the node pane and the
# tables on the widgets, the chart pane on the widgets and the drawing, the
# frame on top of them all. Prints each include that breaks the order and each
# file of app/ui outside the folders named here.
set -eu
root="$1"
allowed() {
    case "$1" in
        chart) echo "chart" ;;
        widgets) echo "widgets" ;;
        nodes) echo "widgets nodes" ;;
        tables) echo "widgets tables" ;;
        chart_pane) echo "chart widgets chart_pane" ;;
        frame) echo "chart widgets nodes tables chart_pane frame" ;;
        *) echo "" ;;
    esac
}
sources() {
    find "$1" -name '*.h' -o -name '*.cpp' -o -name '*.hpp' | sort
}
ui_targets() {
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"app\/ui\/\([a-z_.]*\)[/"].*/\1/p' "$1"
}
status=0
for file in $(sources "$root/app/core"); do
    for target in $(ui_targets "$file"); do
        echo "$file includes from app/ui/$target, but app/core has no widgets"; status=1
    done
done
folders="chart widgets nodes tables chart_pane frame"
for file in $(sources "$root/app/ui"); do
    folder=$(echo "${file#"$root/app/ui/"}" | sed -n 's/^\([a-z_]*\)\/.*/\1/p')
    case " $folders " in
        *" $folder "*) ;;
        *) echo "$file lies outside the folders of app/ui"; status=1 ;;
    esac
done
for folder in $folders; do
    ok=$(allowed "$folder")
    for file in $(sources "$root/app/ui/$folder"); do
        for target in $(ui_targets "$file"); do
            case " $ok " in
                *" $target "*) ;;
                *) echo "$file includes from app/ui/$target, which app/ui/$folder may not use"; status=1 ;;
            esac
        done
    done
done
exit $status
