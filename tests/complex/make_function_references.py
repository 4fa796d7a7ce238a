#!/usr/bin/env python3
"""Writes function_references.inc: each complex function key on a set of
arguments, evaluated by the key's own written formula in 60-digit arithmetic
and rounded to doubles. Run by hand: python3 make_function_references.py."""
import random
import mpmath as mp

mp.mp.dps = 60
THRESHOLD = mp.mpf("1e-10")


def pi():
    return +mp.pi  # at the working precision


def degree():
    return pi() / 180


class Fails(Exception):
    pass


def s(v):
    return -1 if v < 0 else 1


def ch(t):
    return (mp.exp(t) + mp.exp(-t)) / 2


def sh(t):
    return (mp.exp(t) - mp.exp(-t)) / 2


def div(x, y):
    if y == 0:
        raise Fails()
    return x / y


def ln(x):
    if x <= 0:
        raise Fails()
    return mp.log(x)


def arcsine_kernel(u, v):
    p = mp.sqrt((u + 1) ** 2 + v ** 2)
    q = mp.sqrt((u - 1) ** 2 + v ** 2)
    beta, alpha = p / 2 - q / 2, p / 2 + q / 2
    r = mp.sqrt(1 - beta ** 2)
    re = (-pi() / 2 if u < 0 else pi() / 2) if r == 0 else mp.atan(beta / r)
    return re, s(v) * ln(alpha + mp.sqrt(alpha ** 2 - 1))


def arccosine_kernel(u, v):
    p = mp.sqrt((u + 1) ** 2 + v ** 2)
    q = mp.sqrt((u - 1) ** 2 + v ** 2)
    beta, alpha = p / 2 - q / 2, p / 2 + q / 2
    d = 1 - beta ** 2
    if d == 0:
        re = 0 if beta > 0 else pi()
    else:
        re = mp.atan(-beta / mp.sqrt(d)) + pi() / 2
    return re, -s(v) * ln(alpha + mp.sqrt(alpha ** 2 - 1))


def arctangent_kernel(u, v, sigma):
    if u != 0:
        t = (pi() * sigma - mp.atan((1 + v) / u) - mp.atan((1 - v) / u)) / 2
    elif abs(v) < 1:
        t = 0
    else:
        t = pi() / 2  # left open by the formula; the limit from the right
    w = ln(div((1 + v) ** 2 + u ** 2, (1 - v) ** 2 + u ** 2)) / 4
    return t, w


def polar_of_rectangular(re, im):
    m = s(re) * mp.sqrt(re ** 2 + im ** 2)
    if re != 0 and im != 0:
        theta = mp.atan(im / re) / degree()
    elif re == 0 and im > 0:
        theta = 90
    elif re == 0 and im < 0:
        theta = -90
    elif im == 0 and re > 0:
        theta = 0
    elif im == 0 and re < 0:
        theta, m = 180, -m
    else:
        theta, m = 0, 0
    if abs(m) < THRESHOLD:
        m = 0
    if abs(theta) < THRESHOLD:
        theta = 0
    return m, theta


def reciprocal_step(m, theta, clear=True):
    inverse = div(1, m)
    angle = 0 if abs(theta) < THRESHOLD else -theta
    re, im = inverse * mp.cos(degree() * angle), inverse * mp.sin(degree() * angle)
    if clear:
        re = 0 if abs(re) < THRESHOLD else re
        im = 0 if abs(im) < THRESHOLD else im
    return re, im


def reciprocal_of(re, im, clear=True):
    return reciprocal_step(*polar_of_rectangular(re, im), clear)


def sine(a, b):
    return mp.sin(a) * ch(b), mp.cos(a) * sh(b)


def cosine(a, b):
    return mp.cos(a) * ch(b), -mp.sin(a) * sh(b)


def tan(a, b):
    d = mp.cos(2 * a) + ch(2 * b)
    return div(mp.sin(2 * a), d), div(sh(2 * b), d)


def cot(a, b):
    d = ch(2 * b) - mp.cos(2 * a)
    return div(mp.sin(2 * a), d), -div(sh(2 * b), d)


def acot(a, b):
    sigma = -1 if b < 0 and a >= THRESHOLD else 1
    t, w = arctangent_kernel(a, b, sigma)
    return pi() / 2 - t, -w


def htan(a, b):
    d = ch(2 * a) + mp.cos(2 * b)
    return div(sh(2 * a), d), div(mp.sin(2 * b), d)


def hcot(a, b):
    d = ch(2 * a) - mp.cos(2 * b)
    if abs(d) < THRESHOLD:
        raise Fails()
    return div(sh(2 * a), d), -div(mp.sin(2 * b), d)


def ahse(a, b):
    u, v = arcsine_kernel(-b, a)
    return v, -u


def ahco(a, b):
    u, v = arccosine_kernel(a, b)
    return -v, u


def ahtg(a, b):
    t, w = arctangent_kernel(-b, a, 1)
    return w, -t


def ahct(a, b):
    t, w = arctangent_kernel(-b, a, 1)
    return w, pi() / 2 - t


def hsec(a, b):
    return reciprocal_of(mp.cos(-b) * ch(a), -mp.sin(-b) * sh(a))


def hcsc(a, b):
    p, q = reciprocal_of(mp.sin(-b) * ch(a), mp.cos(-b) * sh(a), clear=False)
    return -q, p


def ahcs(a, b):
    u, v = arcsine_kernel(*reciprocal_of(-b, a))
    return -v, u


RECTANGULAR = {
    0: sine,
    1: cosine,
    2: tan,
    3: cot,
    4: arcsine_kernel,
    5: arccosine_kernel,
    6: lambda a, b: arctangent_kernel(a, b, s(a)),
    7: acot,
    8: lambda a, b: (mp.cos(b) * sh(a), mp.sin(b) * ch(a)),
    9: lambda a, b: (mp.cos(b) * ch(a), mp.sin(b) * sh(a)),
    10: htan,
    11: hcot,
    12: ahse,
    13: ahco,
    14: ahtg,
    15: ahct,
    16: lambda a, b: reciprocal_of(*cosine(a, b)),
    17: lambda a, b: reciprocal_of(*sine(a, b)),
    20: hsec,
    21: hcsc,
    23: ahcs,
}


def asec(m, theta):
    return arccosine_kernel(*reciprocal_step(m, theta))


def acsc(m, theta):
    return arcsine_kernel(*reciprocal_step(m, theta))


def ahsc(m, theta):
    u, v = arccosine_kernel(*reciprocal_step(m, theta))
    return -v, u


POLAR = {18: asec, 19: acsc, 22: ahsc}


def number(x):
    """A double as a C++ literal that reads back exactly."""
    return repr(float(x)).replace("inf", "HUGE_VAL")


def text(x):
    return float("%.15g" % x)


# Arguments as a user types them: at most 15 significant digits.
random.seed(19)
general = [(text(random.uniform(-3, 3)), text(random.uniform(-3, 3))) for _ in range(10)]
wide = [(text(random.choice([-1, 1]) * 10 ** random.uniform(-6, 6)),
         text(random.choice([-1, 1]) * 10 ** random.uniform(-6, 6))) for _ in range(6)]
beyond_one = [text(random.uniform(1.000001, 40)) for _ in range(5)] + [3.14159265358979, 1.5, 7.0]
inside_one = [text(random.uniform(-0.999, 0.999)) for _ in range(3)]
small = [1e-5, -3e-6, 2.5e-8, 1e-3]
near_points = [(1.0000001, 2e-9), (-0.9999998, -1e-7), (3e-9, 1.00000002), (0.6, 0.8000000001),
               (1e-6, 0.999999), (-2e-5, -1.00003), (0.7071067811865, 0.7071067811866)]
large = [(1e8, 3e7), (-4e10, 2.5), (0.5, -6e9), (1e150, -1e150), (-3e200, 0.0), (0.0, 2e250)]

arguments = {index: [] for index in RECTANGULAR}
for index in RECTANGULAR:
    arguments[index] += general + wide + near_points
    arguments[index] += [(x, 0.0) for x in beyond_one + [-x for x in beyond_one[:3]] + inside_one + small]
    arguments[index] += [(0.0, x) for x in beyond_one[:4] + [-x for x in beyond_one[:3]] + inside_one + small]
    arguments[index] += [(x, 2 * x) for x in small] + large

polar_arguments = [(text(random.uniform(0.01, 5)), text(random.uniform(-180, 360))) for _ in range(12)]
polar_arguments += [(m, th) for m in (0.5, 1.0, 1.0000001, 3.0, 1e-6, 1e9) for th in (0.0, 90.0, 180.0, -90.0, 45.0, 1e-11)]

def digits_for(*xs):
    """Enough working digits for the formulas' cancellations at these sizes."""
    sizes = [abs(mp.log10(abs(x))) for x in xs if x != 0]
    return 60 + 3 * int(max(sizes + [0]))


rows, skipped = [], 0
for index, fn in RECTANGULAR.items():
    for a, b in arguments[index]:
        try:
            with mp.workdps(digits_for(a, b)):
                re, im = fn(mp.mpf(a), mp.mpf(b))
        except Fails:
            skipped += 1
            continue
        if not (mp.isfinite(re) and mp.isfinite(im)) or max(abs(re), abs(im)) > mp.mpf("1e300"):
            skipped += 1
            continue
        rows.append("    {%d, %s, %s, %s, %s}," % (index, number(a), number(b), number(re), number(im)))
polar_rows = []
for index, fn in POLAR.items():
    for m, theta in polar_arguments:
        try:
            with mp.workdps(digits_for(m, theta)):
                re, im = fn(mp.mpf(m), mp.mpf(theta))
        except Fails:
            continue
        polar_rows.append("    {%d, %s, %s, %s, %s}," % (index, number(m), number(theta), number(re), number(im)))

with open("function_references.inc", "w") as out:
    out.write("// Written by make_function_references.py; do not edit.\n")
    out.write("// {key index, real part, imaginary part of X, real part, imaginary part of the result}\n")
    out.write("const FunctionReference rectangular_references[] = {\n%s\n};\n" % "\n".join(rows))
    out.write("// {key index, modulus, angle of X, real part, imaginary part of the result}\n")
    out.write("const FunctionReference polar_references[] = {\n%s\n};\n" % "\n".join(polar_rows))
print(len(rows), "rows,", len(polar_rows), "polar rows,", skipped, "failures skipped")
