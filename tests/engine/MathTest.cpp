/*
 * Pins the engine's quaternion, vector, scalar, rectangle and colour maths to values worked out by
 * hand. The tests share no mutable state, so they can run alone and in any order. Approximate
 * results on engine types go through Near, which calls ApproxEqual and, on failure, prints both
 * values with the stream operators defined first; scalars use the GoogleTest macros directly. The
 * expected values fix the conventions callers depend on: angles in degrees, y up, z forward,
 * left-handed turns, and defined answers for zero vectors and empty ranges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Readable failure messages; static so another test file may print these types its own way.
static std::ostream& operator<<(std::ostream& out, Vector2 v) {
    return out << "(" << v.x << ", " << v.y << ")";
}
static std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
static std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
static std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

namespace {

// The looser tolerance, for results in which rounding from several steps adds up. Where it bounds
// an angle it counts in degrees.
constexpr float kEps = 1e-4f;

// Returning an AssertionResult instead of a bool lets EXPECT_TRUE show both values and the
// tolerance. T needs an ApproxEqual and a stream operator.
template <class T>
testing::AssertionResult Near(T actual, T expected, float eps) {
    if (ApproxEqual(actual, expected, eps)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not within " << eps << " of " << expected;
}

// Compares the squared length with 1, which avoids a square root. A small error in length counts
// about twice, so lengths within roughly 0.00005 of 1 pass.
bool IsUnit(Quaternion q) { return std::abs(Quaternion::Dot(q, q) - 1.0f) < kEps; }

// ---- Euler angles ------------------------------------------------------------------------

TEST(QuaternionEuler, AppliesZThenXThenY) {
    // A product of quaternions applies its rightmost factor first, so this turns about z, then x,
    // then y.
    const Quaternion byAxes = Quaternion::AngleAxis(-50, Vector3::up()) *
                              Quaternion::AngleAxis(25, Vector3::right()) *
                              Quaternion::AngleAxis(70, Vector3::forward());
    EXPECT_TRUE(Near(Quaternion::Euler(25, -50, 70), byAxes, 1e-5f));

    // Z first carries right up to up, which the Y turn leaves alone; Y first would end at back.
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 90) * Vector3::right(), Vector3::up(), 1e-5f));
    // X first tips forward down, which the Y turn leaves alone; Y first would end at right.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 0) * Vector3::forward(), Vector3::down(), 1e-5f));
}

TEST(QuaternionEuler, RoundTripsEveryTripleToTheSameRotation) {
    // Many of these come back as a different triple for the same turn, so the loop compares
    // rotations and not angles.
    const Vector3 triples[] = {
        {0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {-30, -45, -60},
        {120, 50, -20}, {180, 0, 0}, {0, 180, 180}, {400, -720, 370},
        // At and around the gimbal poles.
        {90, 30, 0}, {90, 0, 30}, {90, 30, 40}, {-90, 30, 40}, {270, -10, 5},
        {89.99f, 10, 20}, {-89.99f, 10, 20}, {90.01f, 10, 20},
        // Tiny negative angles must not read back as 360.
        {-0.0001f, -0.0001f, -0.0001f},
    };
    for (const Vector3 degrees : triples) {
        SCOPED_TRACE(testing::Message() << "Euler" << degrees);
        const Quaternion q = Quaternion::Euler(degrees);
        const Vector3 read = q.EulerAngles();
        // Each angle must lie in [0, 360). Adding 360 to a negative angle is not enough: floats
        // just below 360 are about 0.00003 apart, so -0.00001 + 360 rounds to 360 itself.
        for (const float angle : {read.x, read.y, read.z}) {
            EXPECT_GE(angle, 0.0f);
            EXPECT_LT(angle, 360.0f);
        }
        // Rebuilding can give the negated quaternion: -30, -45, -60 may read as 330, 315, 300,
        // which shifts three half angles by 180 degrees and flips the sign three times. The
        // comparison has to accept q and -q as equal.
        EXPECT_TRUE(Near(Quaternion::Euler(read), q, kEps)) << "read back " << read;
    }
}

TEST(QuaternionEuler, ReadsBackCanonicalAngles) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // At pitch 90 forward points down, so a roll cancels yaw and only y - z counts: {90, 0, 30}
    // gives -30, read as 330. At pitch -90 forward points up and the two add: 0 + 30 = 30. Away
    // from the poles angles just wrap, as in 765 - 720 = 45.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 765, 0}, {0, 45, 0}},
        // Pitch beyond the vertical reads back as the equivalent pitch below 90.
        {{120, 0, 0}, {60, 180, 180}},
        // Gimbal lock: the whole turn about the vertical goes to y.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 0, 30}, {90, 330, 0}},
        {{-90, 0, 30}, {270, 30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << c.in);
        EXPECT_TRUE(Near(Quaternion::Euler(c.in).EulerAngles(), c.out, 1e-3f));
    }
}

// ---- Rotating vectors --------------------------------------------------------------------

TEST(QuaternionRotation, TurnsAxesTheLeftHandedWay) {
    struct Case {
        const char* name;
        Quaternion rotation;
        Vector3 in;
        Vector3 out;
    };
    // Positive yaw carries +z to +x and positive pitch tips +z down. The last two rows fix how the
    // axis is treated: an axis of length 5 gives the same turn as a unit one, and a zero axis
    // gives no turn instead of NaN.
    const Case cases[] = {
        {"yaw 90", Quaternion::AngleAxis(90, Vector3::up()), Vector3::forward(), Vector3::right()},
        {"yaw 90", Quaternion::AngleAxis(90, Vector3::up()), Vector3::right(), Vector3::back()},
        {"yaw -90", Quaternion::Euler(0, -90, 0), Vector3::forward(), Vector3::left()},
        {"yaw 180", Quaternion::Euler(0, 180, 0), Vector3::forward(), Vector3::back()},
        {"pitch 90", Quaternion::Euler(90, 0, 0), Vector3::forward(), Vector3::down()},
        {"roll 90", Quaternion::Euler(0, 0, 90), Vector3::right(), Vector3::up()},
        {"unnormalised axis", Quaternion::AngleAxis(90, {0, 5, 0}), Vector3::forward(), Vector3::right()},
        {"zero axis", Quaternion::AngleAxis(90, Vector3::zero()), Vector3::forward(), Vector3::forward()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(c.rotation * c.in, c.out, 1e-5f));
    }
}

TEST(QuaternionRotation, InverseUndoesAndAngleMeasuresTheTurn) {
    const Quaternion q = Quaternion::Euler(35, -120, 10);
    const Vector3 v{0.3f, -2, 5};
    // The unqualified call is the free function and the next line uses the static member, so both
    // forms are covered.
    EXPECT_TRUE(Near(Inverse(q) * (q * v), v, kEps));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * q, Quaternion::Identity(), 1e-5f));

    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90, kEps);
    // The cosine of the half angle, 0.005 degrees, is about 1 - 4e-9, which rounds to 1 in float.
    // An arc cosine of the dot product would therefore return 0 and fall outside the tolerance.
    EXPECT_NEAR(Quaternion::Angle(q, q * Quaternion::AngleAxis(0.01f, Vector3::right())), 0.01f, 1e-3f);
    // q and -q are the same rotation.
    EXPECT_NEAR(Quaternion::Angle(q, {-q.x, -q.y, -q.z, -q.w}), 0, kEps);
}

// ---- LookRotation ------------------------------------------------------------------------

TEST(QuaternionLookRotation, PointsForwardAndKeepsUpUpright) {
    // The last two are not unit length, so the result must depend on direction alone: {0, -3, 4}
    // has length 5 and is met as {0, -0.6, 0.8}.
    const Vector3 forwards[] = {
        Vector3::forward(), Vector3::back(), Vector3::right(), Vector3::left(), {1, 1, 1}, {0, -3, 4},
    };
    for (const Vector3 forward : forwards) {
        SCOPED_TRACE(testing::Message() << "forward " << forward);
        const Quaternion q = Quaternion::LookRotation(forward);
        EXPECT_TRUE(IsUnit(q));
        EXPECT_TRUE(Near(q * Vector3::forward(), forward.Normalized(), kEps));
        // Upright: no roll, so right stays level and up leans towards world up.
        EXPECT_NEAR((q * Vector3::right()).y, 0, kEps);
        EXPECT_GT((q * Vector3::up()).y, 0);
    }
    // Half turns about x and about y both face back, but the one about x ends upside down. The yaw
    // is the one required.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::back()), Quaternion::Euler(0, 180, 0), kEps));
}

TEST(QuaternionLookRotation, RollsToACustomUp) {
    // A rotation keeps angles, so up can land exactly on the requested vector only because that
    // vector is perpendicular to forward.
    const Quaternion q = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
    EXPECT_TRUE(Near(q * Vector3::forward(), Vector3::forward(), kEps));
    EXPECT_TRUE(Near(q * Vector3::up(), Vector3::right(), kEps));
}

TEST(QuaternionLookRotation, ForwardAlongUpStillGivesAValidRotation) {
    // Here forward is parallel to the default up, so their cross product is zero and gives no
    // right axis. The vector of length 2 checks that this case is also recognised for input that
    // is not normalised.
    for (const Vector3 forward : {Vector3::up(), Vector3::down(), Vector3{0, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << "forward " << forward);
        const Quaternion q = Quaternion::LookRotation(forward);
        EXPECT_TRUE(IsUnit(q));
        EXPECT_TRUE(Near(q * Vector3::forward(), forward.Normalized(), kEps));
        EXPECT_NEAR(Vector3::Dot(q * Vector3::up(), q * Vector3::right()), 0, kEps);
    }
    // Looking straight up is a pitch of -90, the short turn from +z.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()), Quaternion::Euler(-90, 0, 0), kEps));
}

TEST(QuaternionLookRotation, ZeroForwardGivesIdentity) {
    // A zero vector has no direction to face, so the answer is defined as no turn.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::Identity());
}

// ---- Interpolation -----------------------------------------------------------------------

TEST(QuaternionSlerp, HitsEndpointsAndTheMidAngle) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 130, 0);
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 0), a, 1e-5f));
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 1), b, 1e-5f));
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 70, 0), 1e-5f));
    // A quarter of the 120 degrees is 30, hence 40. Blending components and normalising would land
    // near 37.8, so this line tells Slerp from Lerp, which the midpoint cannot do.
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 40, 0), 1e-5f));
    // Values of t outside 0 to 1 are clamped to the endpoints, not extrapolated.
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, -1), a, 1e-5f));
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 2), b, 1e-5f));
    // With equal ends the angle between them is 0, and the usual slerp weights would divide by its
    // sine.
    EXPECT_TRUE(Near(Quaternion::Slerp(a, a, 0.5f), a, 1e-5f));
}

TEST(QuaternionSlerp, TakesTheShortWayRound) {
    // 350 to 10 degrees crosses 0 rather than sweeping back through 180.
    const Quaternion a = Quaternion::Euler(0, 350, 0);
    const Quaternion b = Quaternion::Euler(0, 10, 0);
    // The half angles are 175 and 5 degrees, so a and b have a negative dot product while a and
    // the negated b have a positive one. Both signs must lead to the same short path.
    const Quaternion negatedB{-b.x, -b.y, -b.z, -b.w};
    for (const Quaternion target : {b, negatedB}) {
        EXPECT_TRUE(Near(Quaternion::Slerp(a, target, 0.5f), Quaternion::Identity(), 1e-5f));
        EXPECT_TRUE(Near(Quaternion::Lerp(a, target, 0.5f), Quaternion::Identity(), 1e-5f));
    }
    // The ends are 110 degrees apart, so the plain average has length cos(27.5°), about 0.89. Lerp
    // has to normalise its result.
    EXPECT_TRUE(IsUnit(Quaternion::Lerp(a, Quaternion::Euler(0, 100, 0), 0.5f)));
}

// ---- Vector3 -----------------------------------------------------------------------------

TEST(Vector3Math, NormalizedDropsDirectionOnlyBelowTheThreshold) {
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::zero());
    // The cut-off applies to the length, here about 7.1e-6, and not to single components. Together
    // with the next line this places it between 7.1e-6 and 1e-4.
    EXPECT_EQ(Vector3(0, 5e-6f, 5e-6f).Normalized(), Vector3::zero());
    EXPECT_TRUE(Near(Vector3(0, 1e-4f, 0).Normalized(), Vector3::up(), 1e-6f));
    EXPECT_TRUE(Near(Vector3(3, 0, -4).Normalized(), Vector3(0.6f, 0, -0.8f), 1e-6f));
}

TEST(Vector3Math, CrossAndAngleFollowTheAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::back()), 180, kEps);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 0, 1}), 45, kEps);
    // The cosine of 1e-4 radians is 1 - 5e-9, which is 1 in float, so an arc cosine would lose
    // this angle. About 0.00573 degrees is expected.
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1e-4f, 0}), 1e-4f * Mathf::Rad2Deg, 1e-6f);
    // A zero vector makes no angle with anything; the defined answer is 0 instead of NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0);
}

TEST(Vector3Math, LerpClampsAndMoveTowardsLandsOnTarget) {
    const Vector3 a{0, 0, 0};
    const Vector3 b{10, -20, 4};
    EXPECT_EQ(Vector3::Lerp(a, b, 2), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
    // Without the clamp t = 2 runs on past b to twice its distance from a.
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2), b * 2);
    EXPECT_TRUE(Near(Vector3::MoveTowards(a, {0, 0, 10}, 3), Vector3(0, 0, 3), 1e-6f));
    // A step of 30 over a distance of 10 stops on the target and does not overshoot.
    EXPECT_EQ(Vector3::MoveTowards(a, {0, 0, 10}, 30), Vector3(0, 0, 10));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, 5, -6}), Vector3(4, 10, -18));

    // The values run {2, 3, 4}, {4, 6, 8}, then zero. All are exact in float, so no tolerance is
    // needed.
    Vector3 v{1, 2, 3};
    v += {1, 1, 1};
    v *= 2;
    v -= {4, 6, 8};
    v /= 0.5f;
    EXPECT_EQ(v, Vector3::zero());
}

// ---- Mathf -------------------------------------------------------------------------------

TEST(MathfTest, RepeatAndPingPongWrapAtTheEdges) {
    struct Case {
        float t;
        float length;
        float repeat;
        float pingPong;
    };
    // Repeat takes away whole lengths, rounding down: -2.5 over 2 drops -2 lengths and leaves 1.5.
    // PingPong has a period of twice the length and runs back in its second half, so 3 over 2
    // gives 1, and t equal to the length gives the length where Repeat gives 0.
    const Case cases[] = {
        {0, 2, 0, 0},  {1, 2, 1, 1},  {2, 2, 0, 2},           {3, 2, 1, 1},
        {4, 2, 0, 0},  {-1, 2, 1, 1}, {-2.5f, 2, 1.5f, 1.5f}, {7.5f, 2.5f, 0, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t << " length=" << c.length);
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-6f);
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-6f);
    }
    // 3.3 / 1.1 rounds to exactly 3 in float, so the raw remainder would dip below zero.
    EXPECT_GE(Mathf::Repeat(3.3f, 1.1f), 0.0f);
}

TEST(MathfTest, InverseLerpClampsAndHandlesAnEmptyRange) {
    // With equal ends the division would be by zero; the result is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 5), 0);
    EXPECT_EQ(Mathf::InverseLerp(0, 10, 5), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(0, 10, -5), 0);
    EXPECT_EQ(Mathf::InverseLerp(0, 10, 15), 1);
    // A range may run downwards: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_EQ(Mathf::InverseLerp(10, 0, 2.5f), 0.75f);
}

TEST(MathfTest, RoundToIntSendsHalvesToEven) {
    struct Case {
        float in;
        int out;
    };
    const Case cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2}, {1.4f, 1}, {-1.6f, -2},
        // Just either side of a half, where adding 0.5 and flooring goes wrong.
        {0.49999997f, 0}, {-0.49999997f, 0}, {2.5000002f, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << "RoundToInt(" << c.in << ")";
    }
    // Rounds towards minus infinity, where a plain cast to int would give 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
}

TEST(MathfTest, AnglesLerpAndSteps) {
    EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20, 1e-4f);
    EXPECT_NEAR(Mathf::DeltaAngle(10, 350), -20, 1e-4f);
    // A half turn can be written as 180 or -180; the positive form is the one returned.
    EXPECT_NEAR(Mathf::DeltaAngle(0, -180), 180, 1e-4f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, 725), 5, 1e-4f);

    EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    // The curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, times the range of 10.
    EXPECT_NEAR(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f, 1e-5f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 3), 10);
    EXPECT_EQ(Mathf::MoveTowards(1, 5, 3), 4);
    EXPECT_EQ(Mathf::MoveTowards(1, -5, 3), -2);
    EXPECT_EQ(Mathf::MoveTowards(1, 2, 3), 2);

    // Zero counts as positive, so a caller that multiplies by the sign does not lose its value.
    EXPECT_EQ(Mathf::Sign(0), 1);
    EXPECT_EQ(Mathf::Sign(-3), -1);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Clamp(-0.5f, 0.0f, 1.0f), 0);
    // In float this sum is the next value above 1, so a difference of one rounding step still
    // counts as equal.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

// ---- Rect and Color ----------------------------------------------------------------------

TEST(RectTest, ContainsMinEdgesButNotMaxEdges) {
    // The arguments are both minimums, then both maximums, so the width is 3 - -1 = 4 and the
    // height 4 - 2 = 2.
    const Rect r = Rect::MinMax(-1, 2, 3, 4);
    EXPECT_EQ(r.width, 4);
    EXPECT_EQ(r.height, 2);
    EXPECT_EQ(r.center(), (Vector2{1, 3}));
    EXPECT_TRUE(r.Contains({-1, 2}));
    EXPECT_TRUE(r.Contains({2.99f, 3.99f}));
    // A point on a maximum edge is outside, so two rectangles that share an edge do not both claim
    // it.
    EXPECT_FALSE(r.Contains({3, 3}));
    EXPECT_FALSE(r.Contains({0, 4}));
    EXPECT_FALSE(r.Contains({-1.01f, 3}));
}

TEST(ColorTest, LerpClampsAndScalingIncludesAlpha) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::red(), 2), Color::red());
    // Alpha is halved along with the colour channels. In the first check it stays 1 because both
    // ends are opaque.
    EXPECT_EQ(Color::white() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace engine
