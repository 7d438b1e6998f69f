FORMAT2
True
False
1080
720
5040
2880
5
2
0
0
1

*SHAPE*
1
1
1
16777215
9192960
1
120
120
4800
2640
0
square
*SHAPE*
2
0
1
9192960
9192960
1
3960
300
720
720
2
circle
*LINE*
5
1
9192960
2
360
1140
3600
1140
*TEXT*
1

*PROPERTIES*
9
Arial
9
False
False
False

-2147483640
0
120
120
4800
2640
False
0
0
0

square
1
*TEXT*
2

*PROPERTIES*
9
Arial
9
False
False
False

-2147483640
0
3960
300
720
720
False
0
0
0

circle
1
*TEXT*
3
Ada Lovelace
*PROPERTIES*
16
Arial
16
True
False
False

9192960
0
360
360
2000
300
False
0
0
0

text
1
*TEXT*
4
Analytical Engines Ltd.
*PROPERTIES*
9
Arial
9
False
False
False

0
0
360
780
2000
300
False
0
0
0

text
1
*TEXT*
5

*PROPERTIES*
9
Arial
9
False
False
False

-2147483640
0
360
1140
3240
0
False
0
0
0

line
1
*TEXT*
6
ada@example.org
+44 20 7946 0000
12 St James's Square, London
*PROPERTIES*
8
Arial
8
False
False
False

0
0
360
1800
2000
300
False
0
0
0

text
1

