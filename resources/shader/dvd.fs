#version 330

// A badge bounces off the edges of the screen,
// with a new colour at every bounce.
// Sizes are in screen heights, for any screen shape.

in vec2 fragTexCoord;
in vec4 fragColor;

uniform vec3 iResolution;
uniform float iTime;

out vec4 finalColor;

// the badge's speed and half size
const float SPEED = 0.32;
const vec2 HALF = vec2(0.24, 0.13);

const float PI = 3.14159265;

// Back and forth on a track of length len:
// x the place, y the turns, z the way since.
vec3 bounce(float t, float len)
{
  // a screen too narrow leaves no room
  len = max(len, 0.01);

  float n = floor(t / len);
  float s = t - n * len;
  float x = mod(n, 2.0) < 0.5 ? s : len - s;

  return vec3(x, n, s);
}

// A bright colour of hue h.
vec3 hue(float h)
{
  vec3 k = h + vec3(0.0, 0.33, 0.67);

  return 0.55 + 0.45 * cos(2.0 * PI * k);
}

// Distance to the segment ab.
float segment(vec2 p, vec2 a, vec2 b)
{
  vec2 pa = p - a;
  vec2 ba = b - a;

  float h = dot(pa, ba) / dot(ba, ba);

  return length(pa - ba * clamp(h, 0.0, 1.0));
}

// Distance to an ellipse, near its edge.
float ellipse(vec2 p, vec2 r)
{
  return (length(p / r) - 1.0) * r.y;
}

// The letters "L2", one unit high.
float letters(vec2 p)
{
  // the L
  vec2 a = vec2(-0.55, -0.42);
  float d = segment(p, a, vec2(-0.55, 0.42));
  d = min(d, segment(p, a, vec2(-0.12, -0.42)));

  // the 2: an arc,
  vec2 c = vec2(0.32, 0.17);
  vec2 q = c + 0.25 * vec2(cos(3.0), sin(3.0));
  for (int i = 1; i <= 5; i++)
  {
    float w = PI * (0.95 - 0.24 * float(i));
    vec2 e = c + 0.25 * vec2(cos(w), sin(w));

    d = min(d, segment(p, q, e));
    q = e;
  }

  // a slope and a foot
  a = vec2(0.07, -0.42);
  d = min(d, segment(p, q, a));

  return min(d, segment(p, a, vec2(0.6, a.y)));
}

// A deep gradient and a slow glow.
vec3 backdrop(vec2 uv, vec2 size, float t)
{
  vec3 col = mix(vec3(0.08, 0.02, 0.10),
                 vec3(0.04, 0.05, 0.14),
                 uv.y);

  vec2 g = size * vec2(0.5 + 0.35 * sin(t * 0.11),
                       0.5 + 0.3 * cos(t * 0.07));
  g -= uv;

  return col + vec3(0.1, 0.05, 0.18) * exp(-3.0 * dot(g, g));
}

void main()
{
  // the pixel, then in screen heights
  vec2 fragCoord = fragTexCoord * iResolution.xy;
  vec2 uv = fragCoord / iResolution.y;
  vec2 size = vec2(iResolution.x / iResolution.y, 1);

  // one pixel, for smooth edges
  float px = 1.0 / iResolution.y;

  // the backdrop
  vec3 col = backdrop(uv, size, iTime);

  // x and y at different speeds
  float t = iTime * SPEED;
  vec2 room = size - 2.0 * HALF;

  vec3 bx = bounce(t + 0.37, room.x);
  vec3 by = bounce(t * 0.71 + 0.21, room.y);
  vec2 p = uv - HALF - vec2(bx.x, by.x);

  // a new colour at each bounce,
  float n = bx.y + by.y;
  vec3 tint = hue(fract(0.13 + n * 0.618));

  // and a flash
  float flash = exp(-8.0 * min(bx.z, by.z));

  // a glow around the badge
  float body = ellipse(p, HALF);
  float glow = exp(-18.0 * max(body, 0.0));
  col += tint * glow * (0.1 + 0.2 * flash);

  // only pixels on the badge pay for it
  if (body < 0.01)
  {
    // lit from the top left
    vec2 l = p / HALF;
    float lit = 0.75 + 0.35 * l.y - 0.15 * l.x;
    vec3 face = tint * lit;

    // white letters in a dark outline
    float k = HALF.y * 1.25;
    vec2 q = (p - vec2(0, 0.012)) / k;
    float g = letters(q) * k - 0.011;

    float edge = smoothstep(2.5 * px, 0.0, g - 0.006);
    face = mix(face, tint * 0.25, edge);
    face = mix(face, vec3(1), smoothstep(px, -px, g));

    // the flash
    face = mix(face, vec3(1), 0.5 * flash);

    // smooth at the edge
    float inside = smoothstep(px, -px, body);
    col = mix(col, face, inside);
  }

  finalColor = vec4(col, 1.0);
}