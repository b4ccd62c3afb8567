#!/usr/bin/env python3
"""Writes the IAPWS-IF97 (1997 edition) coefficient tables as C++ data headers.

Source of the published digits: the text of iapws/iapws97.py of Debian's
python3-iapws (read as text, never imported), plus the five residual terms of
the 1997 region 5 equation, which that file holds only in their later form.

Rule: every coefficient n is the published decimal value cut (truncated toward
zero, not rounded) to six significant digits, in decimal arithmetic. A value
that the source file spells as a binary-float image (more than 15 significant
digits, e.g. -0.0017731742473212999) is first restored to the published
14-digit value by decimal rounding. Exponents are the published ones.

Run: python3 generate_if97_tables.py [path/to/iapws97.py]
"""
import re
import sys
from decimal import Decimal, ROUND_DOWN, ROUND_HALF_EVEN, localcontext
from pathlib import Path

SOURCE = Path("/usr/lib/python3/dist-packages/iapws/iapws97.py")
HERE = Path(__file__).resolve().parent

RULE = ("Every coefficient is the published IAPWS-IF97 (1997) value cut, not rounded, to six\n"
        "// significant digits by decimal arithmetic on the published digits; exponents as published.")

# 1997 edition of the region 5 residual part: (I, J, n).
REGION5_RESIDUAL_1997 = [(1, 0, "-0.12563183589592e-3"), (1, 1, "0.21774678714571e-2"),
                         (1, 3, "-0.45942820899910e-2"), (2, 9, "-0.39724828359569e-5"),
                         (3, 3, "0.12919228289784e-6")]


def significant_digits(text):
    mantissa = re.split(r"[eE]", text.strip().lstrip("+-"))[0].replace(".", "").lstrip("0")
    return len(mantissa)


def published(text):
    """The published decimal value of a digit string of the source."""
    value = Decimal(text)
    if significant_digits(text) > 15:
        with localcontext() as ctx:
            ctx.prec = 14
            ctx.rounding = ROUND_HALF_EVEN
            value = +value
    return value


def cut6(value):
    """Truncates a Decimal toward zero to six significant digits."""
    if value == 0:
        return Decimal(0)
    quantum = Decimal(1).scaleb(value.adjusted() - 5)
    return value.quantize(quantum, rounding=ROUND_DOWN)


def cpp_number(value):
    """A C++ literal that spells the decimal value exactly."""
    if value == 0:
        return "0.0"
    sign, digits, exponent = value.as_tuple()
    text = "".join(map(str, digits)).rstrip("0") or "0"
    exp10 = value.adjusted()
    mantissa = text[0] + "." + (text[1:] or "0")
    return ("-" if sign else "") + mantissa + "e" + str(exp10)


class Source:
    def __init__(self, path):
        self.text = Path(path).read_text()

    def function(self, name):
        start = self.text.index("def " + name + "(")
        end = self.text.find("\ndef ", start + 1)
        return self.text[start:end if end > 0 else None]

    @staticmethod
    def list_in(body, name):
        match = re.search(r"\n\s*" + name + r"\s*=\s*\[(.*?)\]", body, re.S)
        return [item.strip() for item in match.group(1).split(",") if item.strip()]

    def table(self, function, names=("I", "J", "n")):
        body = self.function(function)
        return [self.list_in(body, name) for name in names]


def load_tables(path=SOURCE):
    """All cut tables, as Python data (used by this generator and the golden-value script)."""
    src = Source(path)
    t = {}

    def terms(function, names=("I", "J", "n"), i_scale=1):
        I, J, n = src.table(function, names)
        assert len(I) == len(J) == len(n), function
        return [(int(Decimal(i) * i_scale), int(j), cut6(published(c))) for i, j, c in zip(I, J, n)]

    t["region1"] = terms("_Region1")
    jo, no = src.table("Region2_cp0", ("Jo", "no"))
    t["region2_ideal"] = [(int(j), cut6(published(c))) for j, c in zip(jo, no)]
    t["region2_residual"] = terms("_Region2", ("Ir", "Jr", "nr"))
    body3 = src.function("_Region3")
    t["region3_log"] = cut6(published(re.search(r"g = ([0-9.eE+-]+)\*log\(d\)", body3).group(1)))
    t["region3"] = terms("_Region3")
    jo, no = src.table("Region5_cp0", ("Jo", "no"))
    t["region5_ideal"] = [(int(j), cut6(published(c))) for j, c in zip(jo, no)]
    t["region5_residual"] = [(i, j, cut6(published(c))) for i, j, c in REGION5_RESIDUAL_1997]
    n4 = src.list_in(src.function("_PSat_T"), "n")[1:]
    assert n4 == src.list_in(src.function("_TSat_P"), "n")[1:]
    t["region4"] = [cut6(published(c)) for c in n4]
    b23 = src.list_in(src.function("_P23_T"), "n")
    b23 += src.list_in(src.function("_t_P"), "n")[1:3]
    t["b23"] = [cut6(published(c)) for c in b23]
    # n4' = n4 - 273.15, taken to six significant digits, gives the boundary temperature in degC.
    t["b23_n4_celsius"] = cut6(published(b23[3]) - Decimal("273.15"))
    bc_p = re.search(r"return ([0-9.eE+-]+)([+-][0-9.eE+-]+)\*h\+([0-9.eE+-]+)\*h\*\*2",
                     src.function("_P_2bc"))
    bc_h = re.search(r"return ([0-9.eE+-]+)\+\(\(P-([0-9.eE+-]+)\)/", src.function("_hbc_P"))
    t["b2bc"] = [cut6(published(c)) for c in
                 (bc_p.group(1), bc_p.group(2), bc_p.group(3), bc_h.group(1), bc_h.group(2))]
    t["t1ph"] = terms("_Backward1_T_Ph")
    t["t1ps"] = terms("_Backward1_T_Ps")
    t["t2aph"] = terms("_Backward2a_T_Ph")
    t["t2bph"] = terms("_Backward2b_T_Ph")
    t["t2cph"] = terms("_Backward2c_T_Ph")
    t["t2aps"] = terms("_Backward2a_T_Ps", i_scale=4)  # pressure exponents in quarters
    t["t2bps"] = terms("_Backward2b_T_Ps")
    t["t2cps"] = terms("_Backward2c_T_Ps")
    return t


HEADER = """#pragma once
// Generated by calc/properties/tables/generate_if97_tables.py; do not edit.
// {rule}

#include "calc/properties/tables/if97_term.h"

namespace halvo::properties::if97 {{

{body}
}}  // namespace halvo::properties::if97
"""


def ijn_array(name, rows, comment):
    lines = [f"// {comment}", f"inline constexpr If97Term {name}[] = {{"]
    lines += [f"    {{{i}, {j}, {cpp_number(n)}}}," for i, j, n in rows]
    lines.append("};")
    return "\n".join(lines)


def jn_array(name, rows, comment):
    lines = [f"// {comment}", f"inline constexpr If97IdealTerm {name}[] = {{"]
    lines += [f"    {{{j}, {cpp_number(n)}}}," for j, n in rows]
    lines.append("};")
    return "\n".join(lines)


def n_array(name, values, comment):
    items = ", ".join(cpp_number(v) for v in values)
    return f"// {comment}\ninline constexpr double {name}[] = {{{items}}};"


def write(name, parts):
    text = HEADER.format(rule=RULE, body="\n\n".join(parts) + "\n")
    (HERE / name).write_text(text)


def main():
    t = load_tables(sys.argv[1] if len(sys.argv) > 1 else SOURCE)
    write("if97_region1_coefficients.h", [
        ijn_array("kRegion1", t["region1"], "Region 1: gamma = sum n (7.1 - pi)^I (tau - 1.222)^J")])
    write("if97_region2_coefficients.h", [
        jn_array("kRegion2Ideal", t["region2_ideal"], "Region 2 ideal-gas part: ln pi + sum n tau^J"),
        ijn_array("kRegion2Residual", t["region2_residual"],
                  "Region 2 residual part: sum n pi^I (tau - 0.5)^J")])
    write("if97_region3_coefficients.h", [
        f"// Region 3: phi = n1 ln delta + sum n delta^I tau^J\n"
        f"inline constexpr double kRegion3LogCoefficient = {cpp_number(t['region3_log'])};",
        ijn_array("kRegion3", t["region3"], "Region 3 terms 2 to 40")])
    write("if97_region5_coefficients.h", [
        jn_array("kRegion5Ideal", t["region5_ideal"], "Region 5 ideal-gas part: ln pi + sum n tau^J"),
        ijn_array("kRegion5Residual", t["region5_residual"],
                  "Region 5 residual part, 1997 edition: sum n pi^I tau^J")])
    write("if97_region4_coefficients.h", [
        n_array("kRegion4", t["region4"], "Saturation line n1 .. n10 (index 0 holds n1)"),
        n_array("kB23", t["b23"], "Region 2-3 boundary n1 .. n5 (index 0 holds n1)"),
        f"// n4 - 273.15 to six significant digits: the boundary temperature comes out in degC.\n"
        f"inline constexpr double kB23N4Celsius = {cpp_number(t['b23_n4_celsius'])};"])
    write("if97_backward_coefficients.h", [
        ijn_array("kT1ph", t["t1ph"], "Region 1 T(p, h): theta = sum n pi^I (eta + 1)^J"),
        ijn_array("kT1ps", t["t1ps"], "Region 1 T(p, s): theta = sum n pi^I (sigma + 2)^J"),
        ijn_array("kT2aph", t["t2aph"], "Subregion 2a T(p, h): sum n pi^I (eta - 2.1)^J"),
        ijn_array("kT2bph", t["t2bph"], "Subregion 2b T(p, h): sum n (pi - 2)^I (eta - 2.6)^J"),
        ijn_array("kT2cph", t["t2cph"], "Subregion 2c T(p, h): sum n (pi + 25)^I (eta - 1.8)^J"),
        ijn_array("kT2aps", t["t2aps"],
                  "Subregion 2a T(p, s): sum n pi^(I/4) (sigma - 2)^J; I holds four times the exponent"),
        ijn_array("kT2bps", t["t2bps"], "Subregion 2b T(p, s): sum n pi^I (10 - sigma)^J"),
        ijn_array("kT2cps", t["t2cps"], "Subregion 2c T(p, s): sum n pi^I (2 - sigma)^J"),
        n_array("kB2bc", t["b2bc"], "2b/2c boundary n1 .. n5 (index 0 holds n1)")])


if __name__ == "__main__":
    main()
