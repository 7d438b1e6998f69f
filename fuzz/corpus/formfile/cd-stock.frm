FORMAT2
True
False
2636.22
1247.24
6633.07
6633.07
2
1
0
1077.17
0
*PAPER*	11906	16838	A4	Testa CD1	3	0	3316.5	1134	56.7
*TEXT*
2
RING
*PROPERTIES*
12
Arial
12
False
False
False

255
0
2900
600
900
300
False
0
16777215
0

text
1

