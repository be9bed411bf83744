#!/usr/bin/env python3
"""Writes the ten toys Games 3, 5 and 7 share (assets/art/toys/, 200x200, right-facing):
toys a preschooler names at a glance, in the kit's flat style."""

import os

from zubbyart import ART, CLOTHES, shade, svg, write

C = CLOTHES
HL = '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="9" opacity="0.5"/>'

TOYS = {
    "ball": f"""
<circle cx="100" cy="104" r="82" fill="{C['red']}"/>
<path d="M100 22 Q40 104 100 186 Q160 104 100 22 Z" fill="{C['yellow']}" stroke-width="5"/>
<path d="M100 22 Q72 104 100 186 Q128 104 100 22 Z" fill="{C['blue']}" stroke-width="5"/>
<circle cx="100" cy="104" r="82" fill="none"/>
<circle cx="100" cy="30" r="9" fill="#FFFFFF" stroke-width="4"/>
{HL % 'M44 70 Q54 46 76 34'}""",
    "teddy": f"""
<circle cx="56" cy="44" r="24" fill="#B8763E"/><circle cx="144" cy="44" r="24" fill="#B8763E"/>
<circle cx="56" cy="44" r="11" fill="#E7B07A" stroke-width="5"/><circle cx="144" cy="44" r="11" fill="#E7B07A" stroke-width="5"/>
<ellipse cx="100" cy="160" rx="58" ry="38" fill="#B8763E"/>
<ellipse cx="100" cy="164" rx="30" ry="22" fill="#E7B07A" stroke-width="5"/>
<circle cx="100" cy="82" r="56" fill="#B8763E"/>
<ellipse cx="100" cy="102" rx="26" ry="19" fill="#E7B07A" stroke-width="5"/>
<ellipse cx="100" cy="94" rx="10" ry="7" fill="#3D2B4F" stroke-width="3"/>
<path d="M100 101 L100 110 M90 112 Q100 120 110 112" fill="none" stroke-width="5"/>
<circle cx="78" cy="72" r="7" fill="#3D2B4F" stroke-width="2"/><circle cx="122" cy="72" r="7" fill="#3D2B4F" stroke-width="2"/>
<circle cx="80" cy="70" r="2.5" fill="#FFFFFF" stroke="none"/><circle cx="124" cy="70" r="2.5" fill="#FFFFFF" stroke="none"/>
<path d="M90 136 L100 146 L110 136 Z" fill="{C['red']}" stroke-width="5"/>""",
    "duck": f"""
<path d="M22 118 Q30 186 104 186 Q176 186 182 120 Q150 136 120 122 Q80 100 22 118 Z" fill="{C['yellow']}"/>
<circle cx="124" cy="70" r="44" fill="{C['yellow']}"/>
<path d="M160 74 Q192 72 194 88 Q180 100 156 92 Z" fill="#FF9A2E"/>
<circle cx="136" cy="60" r="7" fill="#3D2B4F" stroke-width="2"/><circle cx="138" cy="58" r="2.5" fill="#FFFFFF" stroke="none"/>
<path d="M60 136 Q94 128 110 152 Q80 164 60 136 Z" fill="{shade(C['yellow'], -0.12)}" stroke-width="5"/>
{HL % 'M96 46 Q108 32 126 30'}""",
    "car": f"""
<path d="M46 96 L72 52 Q78 44 90 44 L132 44 Q142 44 148 52 L170 96 Z" fill="{C['blue']}"/>
<path d="M80 90 L94 60 L114 60 L114 90 Z" fill="#BFE9FF" stroke-width="5"/>
<path d="M126 90 L126 60 L138 60 L152 90 Z" fill="#BFE9FF" stroke-width="5"/>
<rect x="14" y="92" width="176" height="54" rx="22" fill="{C['red']}"/>
<circle cx="180" cy="112" r="7" fill="{C['yellow']}" stroke-width="4"/>
<circle cx="56" cy="148" r="24" fill="#4A4A58"/><circle cx="56" cy="148" r="9" fill="#C8C8D2" stroke-width="4"/>
<circle cx="148" cy="148" r="24" fill="#4A4A58"/><circle cx="148" cy="148" r="9" fill="#C8C8D2" stroke-width="4"/>
{HL % 'M30 106 L84 106'}""",
    "drum": f"""
<path d="M28 72 L28 150 Q100 190 172 150 L172 72 Z" fill="{C['blue']}"/>
<path d="M28 80 L64 162 L100 80 L136 162 L172 80" fill="none" stroke="#FFFFFF" stroke-width="7"/>
<path d="M28 150 Q100 190 172 150 L172 138 Q100 178 28 138 Z" fill="{C['red']}" stroke-width="5"/>
<ellipse cx="100" cy="72" rx="72" ry="24" fill="#FFF4DC"/>
<path d="M28 72 Q100 110 172 72" fill="none" stroke="{C['red']}" stroke-width="12"/>
<ellipse cx="100" cy="72" rx="72" ry="24" fill="none"/>
<path d="M70 18 L104 64" stroke-width="9"/><circle cx="68" cy="16" r="10" fill="{C['yellow']}" stroke-width="5"/>
<path d="M146 22 L114 62" stroke-width="9"/><circle cx="148" cy="20" r="10" fill="{C['yellow']}" stroke-width="5"/>""",
    "kite": f"""
<path d="M96 14 L150 76 L96 76 Z" fill="{C['red']}"/><path d="M96 14 L42 76 L96 76 Z" fill="{C['yellow']}"/>
<path d="M42 76 L96 150 L96 76 Z" fill="{C['blue']}"/><path d="M150 76 L96 150 L96 76 Z" fill="{C['green']}"/>
<path d="M96 150 Q110 170 96 184 Q84 196 100 198" fill="none" stroke-width="5"/>
<path d="M90 164 L104 158 L104 172 Z" fill="{C['pink']}" stroke-width="4"/>
<path d="M90 184 L104 178 L104 192 Z" fill="{C['orange']}" stroke-width="4"/>""",
    "robot": f"""
<path d="M100 30 L100 14" stroke-width="6"/><circle cx="100" cy="12" r="8" fill="{C['red']}" stroke-width="5"/>
<rect x="52" y="30" width="96" height="70" rx="18" fill="#C8D2DC"/>
<circle cx="80" cy="62" r="13" fill="#FFFFFF" stroke-width="5"/><circle cx="120" cy="62" r="13" fill="#FFFFFF" stroke-width="5"/>
<circle cx="80" cy="62" r="6" fill="#3FA9F5" stroke-width="3"/><circle cx="120" cy="62" r="6" fill="#3FA9F5" stroke-width="3"/>
<path d="M82 86 L118 86" stroke-width="5"/>
<rect x="24" y="112" width="24" height="52" rx="12" fill="#A8B4C0"/><rect x="152" y="112" width="24" height="52" rx="12" fill="#A8B4C0"/>
<rect x="46" y="104" width="108" height="76" rx="16" fill="#A8B4C0"/>
<rect x="72" y="120" width="56" height="34" rx="8" fill="{C['yellow']}" stroke-width="5"/>
<circle cx="86" cy="137" r="5" fill="{C['red']}" stroke-width="3"/><circle cx="114" cy="137" r="5" fill="{C['green']}" stroke-width="3"/>
{HL % 'M62 44 Q66 36 78 36'}""",
    "rocket": f"""
<path d="M70 140 L40 178 L72 170 Z" fill="{C['red']}"/><path d="M130 140 L160 178 L128 170 Z" fill="{C['red']}"/>
<path d="M84 172 Q100 204 116 172 Z" fill="{C['orange']}"/>
<path d="M100 14 Q146 56 136 172 L64 172 Q54 56 100 14 Z" fill="#F8F8F2"/>
<path d="M100 14 Q126 36 132 60 L68 60 Q74 36 100 14 Z" fill="{C['red']}"/>
<circle cx="100" cy="104" r="20" fill="#BFE9FF" stroke-width="6"/>
{HL % 'M80 76 Q78 110 82 150'}""",
    "boat": f"""
<path d="M104 16 L104 136" stroke-width="7"/>
<path d="M110 24 L170 120 L110 120 Z" fill="#F8F8F2"/>
<path d="M98 40 L44 120 L98 120 Z" fill="{C['yellow']}"/>
<path d="M104 16 L134 26 L104 36 Z" fill="{C['red']}" stroke-width="5"/>
<path d="M20 132 L184 132 L156 172 L48 172 Z" fill="{C['red']}"/>
<circle cx="78" cy="150" r="7" fill="#BFE9FF" stroke-width="4"/><circle cx="104" cy="150" r="7" fill="#BFE9FF" stroke-width="4"/>
<circle cx="130" cy="150" r="7" fill="#BFE9FF" stroke-width="4"/>
<path d="M14 184 Q36 174 58 184 Q80 194 102 184 Q124 174 146 184 Q168 194 190 184" fill="none" stroke="#3C8DF0" stroke-width="8"/>""",
    "blocks": f"""
<rect x="20" y="110" width="78" height="78" rx="12" fill="{C['red']}"/>
<path d="M59 126 L66 142 L84 143 L70 154 L75 172 L59 161 L43 172 L48 154 L34 143 L52 142 Z" fill="#FFFFFF" stroke-width="4"/>
<rect x="102" y="110" width="78" height="78" rx="12" fill="{C['blue']}"/>
<circle cx="141" cy="149" r="22" fill="#FFFFFF" stroke-width="5"/>
<rect x="61" y="28" width="78" height="78" rx="12" fill="{C['green']}"/>
<path d="M100 44 L124 88 L76 88 Z" fill="#FFFFFF" stroke-width="5"/>""",
}


def main():
    for name, body in TOYS.items():
        write(os.path.join(ART, "toys", name + ".svg"), svg(200, 200, body))


if __name__ == "__main__":
    main()
