FORMAT2
True
False
360
720
5760
2880
5
2
180
0
1

*SHAPE*
1
1
1
16777215
0
2
60
60
5640
2760
0
square
*SHAPE*
2
0
1
2629320
2629320
1
60
60
4320
480
0
square
*LINE*
3
2
0
1
4560
120
4560
2760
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
60
60
5640
2760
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
60
60
4320
480
False
0
0
0

square
1
*TEXT*
3

*PROPERTIES*
9
Arial
9
False
False
False

-2147483640
0
4560
120
0
2640
False
0
0
0

line
1
*TEXT*
4
SPRING CONCERT
*PROPERTIES*
16
Arial
16
True
False
False

16777215
0
240
120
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
Saturday 14 March, 8 pm
City Hall, Main Street
*PROPERTIES*
10
Arial
10
False
False
False

0
0
240
720
2000
300
False
0
0
0

text
1
*TEXT*
6
*Numbering* No. 0001
*PROPERTIES*
11
Arial
11
True
False
False

0
0
240
1380
2000
300
False
0
0
0

text
1
*TEXT*
7
*Numbering* 0001
*PROPERTIES*
9
Arial
9
False
False
False

0
0
400
1860
2000
300
False
0
0
0
1
barcode
1
*ROTATE*
1
*Numbering* ADMIT 0001
*PROPERTIES*
14
Arial
14
True
False
False
90
0
4800
300
420
2200
0
16777215
rotate
1

