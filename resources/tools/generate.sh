#!/bin/sh
# Regenerates every resource file in resources/ (pictures, display font,
# impulse response). The output is deterministic: running it again gives the
# same bytes. Needs Debian's python3-pil, python3-numpy, python3-fonttools and
# fonts-dejavu-core; the build itself never runs it.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=$(dirname "$here")
python=/usr/bin/python3
[ -x "$python" ] || python=python3

"$python" "$here/make_pictures.py" "$out"
"$python" "$here/make_display_font.py" "$out/display_font.otf"
"$python" "$here/make_ir.py" "$out/impulse_response.wav"
cp /usr/share/doc/fonts-dejavu-core/copyright "$out/LICENSE-display-font.txt.tmp"
{
    echo "The preset display font (display_font.otf, \"Drovane Display\") is derived"
    echo "from DejaVu Sans Mono Bold (Debian package fonts-dejavu-core). Its outlines"
    echo "were converted and rescaled; the licence of the original follows."
    echo
    sed -n '/^Files: \*/,/^Files: debian/p' "$out/LICENSE-display-font.txt.tmp" | sed -e '$d' -e 's/^ \.$//' -e 's/^ //'
} > "$out/LICENSE-display-font.txt"
rm -f "$out/LICENSE-display-font.txt.tmp"
