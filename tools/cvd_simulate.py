#!/usr/bin/python3
"""Shows screenshots as players with the three common colour-vision deficiencies see them.

    tools/cvd_simulate.py OUT_DIR SHOT.png [SHOT.png ...]

For each shot writes OUT_DIR/NAME_cvd.png: the shot and its protanopia, deuteranopia and
tritanopia simulations in a 2x2 grid at half size, each labelled. The simulation is Machado,
Oliveira and Fernandes (2009) at full severity, applied in linear RGB. Needs the distribution's
numpy and Pillow (tools/setup_plots.sh installs them with matplotlib), hence the system
interpreter in the first line.
"""
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

# Rows map linear (r, g, b) to what the deficient eye receives, severity 1.0.
DEFICIENCIES = (
    ("protanopia (no red cones)", np.array([[0.152286, 1.052583, -0.204868],
                                            [0.114503, 0.786281, 0.099216],
                                            [-0.003882, -0.048116, 1.051998]])),
    ("deuteranopia (no green cones)", np.array([[0.367322, 0.860646, -0.227968],
                                                [0.280085, 0.672501, 0.047413],
                                                [-0.011820, 0.042940, 0.968881]])),
    ("tritanopia (no blue cones)", np.array([[1.255528, -0.076749, -0.178779],
                                             [-0.078411, 0.930809, 0.147602],
                                             [0.004733, 0.691367, 0.303900]])),
)


def to_linear(srgb):
    c = srgb / 255.0
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def to_srgb(linear):
    c = np.clip(linear, 0.0, 1.0)
    c = np.where(c <= 0.0031308, c * 12.92, 1.055 * c ** (1 / 2.4) - 0.055)
    return (c * 255.0 + 0.5).astype(np.uint8)


def simulate(image, matrix):
    rgb = to_linear(np.asarray(image.convert("RGB"), dtype=np.float64))
    return Image.fromarray(to_srgb(rgb @ matrix.T))


def labelled(image, text):
    half = image.resize((image.width // 2, image.height // 2), Image.LANCZOS)
    draw = ImageDraw.Draw(half)
    draw.rectangle([0, 0, 12 + 7 * len(text), 22], fill=(0, 0, 0))
    draw.text((6, 5), text, fill=(255, 255, 255))
    return half


def grid(shot):
    tiles = [labelled(shot, "as drawn")]
    tiles += [labelled(simulate(shot, m), name) for name, m in DEFICIENCIES]
    w, h = tiles[0].size
    out = Image.new("RGB", (2 * w, 2 * h))
    for i, tile in enumerate(tiles):
        out.paste(tile, ((i % 2) * w, (i // 2) * h))
    return out


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    out = Path(argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name in argv[2:]:
        path = Path(name)
        target = out / (path.stem + "_cvd.png")
        grid(Image.open(path)).save(target)
        print(target)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
